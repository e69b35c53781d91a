#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

float Text::RasterScale(float canvasScale, float shownScale) {
    if (!(canvasScale > 0)) return shownScale;
    // The object's own scale, rounded to a power of two (allowing a fifth more before the next):
    // a press punch or a shrink to nothing draws the same few glyph runs smaller or bigger
    // instead of rasterising the font again every frame.
    const float own = shownScale / canvasScale;
    const float step = std::ceil(std::log2(own) - 0.25f);
    return canvasScale * std::exp2(std::clamp(step, -5.0f, 3.0f));
}

std::vector<TextRun> Text::ParsedAt(float size) const {
    std::vector<TextRun> parsed;
    if (richText) {
        parsed = ParseRichText(text, color, fontSize);
        // Sizes the tags give shrink with the label's own.
        if (size != fontSize && fontSize > 0)
            for (TextRun& run : parsed)
                run.size *= size / fontSize;
    } else if (!text.empty()) {
        parsed.push_back({text, color, size});
    }
    return parsed;
}

float Text::ShownFontSize() const {
    return bestFit && fittedSize > 0 ? fittedSize : fontSize;
}

const std::vector<TextRun>& Text::Runs() const {
    const float shown = ShownFontSize();
    if (parsedSize != fontSize || parsedShown != shown || parsedRich != richText ||
        !(parsedColor == color) || parsedText != text) {
        parsedText = text;
        parsedColor = color;
        parsedSize = fontSize;
        parsedShown = shown;
        parsedRich = richText;
        runs = ParsedAt(shown);
    }
    return runs;
}

void Text::FitToRect(const TextMetrics& metrics) {
    const RectTransform* rect = GetRectTransform();
    if (!bestFit || !rect) return;
    const Vector2 box = rect->Size();
    FitKey key{text, fontSize, minFontSize, box, font.Get(), richText, wrap};
    if (fittedSize > 0 && key == fitted) return;
    fitted = std::move(key);
    // A single line fits by its width alone: its line box may stand out of a tight rectangle
    // (as every label's does) without a glyph leaving it. Lines stacked must fit the height too.
    const auto fits = [&](float size) {
        const std::vector<TextLine> lines =
            BreakLines(ParsedAt(size), font.Get(), wrap ? box.x : 0, metrics);
        float height = 0;
        for (const TextLine& line : lines) {
            if (line.width > box.x + 0.5f) return false;
            height += line.height;
        }
        return lines.size() <= 1 || height <= box.y + 0.5f;
    };
    // The largest whole size from the authored one down to the smallest allowed that fits;
    // the smallest when none does (the text then overflows rather than shrinking further).
    const float smallest = std::max(1.0f, minFontSize);
    fittedSize = fontSize;
    if (fontSize <= smallest || fits(fontSize)) return;
    int low = static_cast<int>(std::ceil(smallest)), high = static_cast<int>(fontSize);
    if (static_cast<float>(high) == fontSize) --high;
    fittedSize = static_cast<float>(low);
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fits(static_cast<float>(middle))) {
            fittedSize = static_cast<float>(middle);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
}

Vector2 Text::PreferredSize(const TextMetrics& metrics) const {
    const std::vector<TextRun>& r = Runs();
    const Vector2 unwrapped = MeasureText(r, font.Get(), 0, metrics);
    const RectTransform* rect = GetRectTransform();
    if (!wrap || !rect) return unwrapped;
    return {unwrapped.x, MeasureText(r, font.Get(), rect->Size().x, metrics).y};
}

void Text::AppendDrawItems(const GraphicContext& context, DrawList& out) const {
    const RectTransform* rect = GetRectTransform();
    if (!rect || Runs().empty()) return;
    const Rect local = rect->GetRect();
    // The rectangle's own axes on the screen (the linear part of its placement).
    const auto& m = context.world.m;
    const Vector2 x{m[0][0], m[1][0]}, y{m[0][1], m[1][1]};
    const float shown = std::max(x.Magnitude(), y.Magnitude());
    if (!(shown > kInvisibleScale)) return;  // scaled to nothing (or not a number)
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.size = {local.width, local.height};
    item.text.unitX = x;
    item.text.unitY = y;
    item.text.font = font.Get();
    item.text.alignment = alignment;
    item.text.wrap = wrap;
    item.text.scale = RasterScale(context.canvasScale, shown);
    item.text.object = GetSceneObject().Id();
    bool visible = false;
    for (const TextRun& run : runs) {
        TextRun shown = run;
        shown.color = Multiply(run.color, context.multiply);
        visible = visible || shown.color.a > 0;
        item.text.runs.push_back(std::move(shown));
    }
    if (!visible) return;
    item.text.quad = QuadOf(context.world, rect->GetRect());
    out.items.push_back(std::move(item));
}

void Text::Describe(TypeBuilder<Text>& t) {
    t.OnePerObject();
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Property("Text", &Text::GetText, &Text::SetText)
        .Property("FontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("Alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("Wrap", &Text::Wrap, &Text::SetWrap)
        .Property("ShownFontSize", &Text::ShownFontSize)
        .Operation("SetText", &Text::SetText)
        .Operation("SetFontSize", &Text::SetFontSize);
}

}  // namespace engine
