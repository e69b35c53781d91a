#pragma once

#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text label: rich text (RichText.h) in a font and size, aligned inside its rectangle and
// wrapped at spaces to its width. The backend draws the runs; layout measures them with the
// world's TextMetrics. With `bestFit` a text too big for its rectangle is shown at the largest
// whole size down to `minFontSize` at which it fits (the sizes of its tags shrink with it): no
// line wider than the rectangle and, when it takes several lines, no higher.
class Text : public Graphic {
public:
    std::string text;
    Ref<engine::Font> font;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    float minFontSize = 40.0f;

    // Named GetText because a member cannot share the class's name.
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    engine::Font* Font() const { return font.Get(); }
    void SetFont(Ref<engine::Font> value) { font = value; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }

    // The size the text is shown at: `fontSize`, or the size best fit found.
    float ShownFontSize() const;
    // Layout step: with `bestFit`, finds the size at which the text fits its rectangle (again
    // only when the text, its sizes, font or rectangle changed).
    void FitToRect(const TextMetrics& metrics);

    // The styled runs of the current text in its own colour, at the size shown (parsed again
    // only when the text, colour, size or rich-text switch changed).
    const std::vector<TextRun>& Runs() const;
    // Widest line unwrapped; height of the lines wrapped at the current width when `wrap` is on.
    Vector2 PreferredSize(const TextMetrics& metrics) const override;
    void AppendDrawItems(const GraphicContext& context, DrawList& out) const override;

    // Pixels per text unit a label shown at `shownScale` screen pixels per unit is rasterised at,
    // on a canvas of `canvasScale` pixels per unit: the canvas's, times the object's own scale
    // rounded to a few steps.
    static float RasterScale(float canvasScale, float shownScale);
    // Below this many screen pixels per text unit a label is not drawn at all.
    static constexpr float kInvisibleScale = 1e-4f;

    static void Describe(TypeBuilder<Text>& t);

private:
    std::vector<TextRun> ParsedAt(float size) const;

    mutable std::vector<TextRun> runs;
    mutable std::string parsedText;
    mutable engine::Color parsedColor;
    mutable float parsedSize = -1;
    mutable float parsedShown = -1;
    mutable bool parsedRich = true;
    // What the fitted size was found for.
    struct FitKey {
        std::string text;
        float fontSize = 0, minFontSize = 0;
        Vector2 box;
        const engine::Font* font = nullptr;
        bool rich = true, wrap = true;
        bool operator==(const FitKey&) const = default;
    };
    FitKey fitted;
    float fittedSize = -1;
};

}  // namespace engine
