#include "engine/ui/Text.h"

#include <cmath>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    if (parsedSize != fontSize || parsedRich != richText || !(parsedColor == color) ||
        parsedText != text) {
        parsedText = text;
        parsedColor = color;
        parsedSize = fontSize;
        parsedRich = richText;
        runs.clear();
        if (richText)
            runs = ParseRichText(text, color, fontSize);
        else if (!text.empty())
            runs.push_back({text, color, fontSize});
    }
    return runs;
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
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.font = font.Get();
    item.text.alignment = alignment;
    item.text.wrap = wrap;
    item.text.scale = context.scale;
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
        .Property("Text", &Text::GetText, &Text::SetText)
        .Property("FontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("Alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("Wrap", &Text::Wrap, &Text::SetWrap)
        .Operation("SetText", &Text::SetText)
        .Operation("SetFontSize", &Text::SetFontSize);
}

}  // namespace engine
