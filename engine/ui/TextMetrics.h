#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Font;

// How big text is, for layout and wrapping. The platform installs one that asks the real font
// (UiService::SetTextMetrics); until then an estimate keeps layouts reasonable and headless runs
// deterministic. Sizes are in text units (a label's fontSize before any canvas scale).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of one line of UTF-8 text (no line breaks) at `size`.
    virtual float Width(const Font* font, std::string_view text, float size) const = 0;
    // Distance between the baselines of two lines at `size`.
    virtual float LineHeight(const Font* font, float size) const = 0;
};

// Half an em per character and lines of 1.2 em: close to the game's rounded sans-serif.
class EstimatedTextMetrics final : public TextMetrics {
public:
    float Width(const Font* font, std::string_view text, float size) const override;
    float LineHeight(const Font* font, float size) const override;
};

// One line of laid-out text: its runs (no line breaks inside) and its extent.
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    float height = 0;
};

// Breaks runs into lines at line breaks and, when `maxWidth` > 0, at spaces so that no line is
// wider than `maxWidth` (a single word wider than that gets a line of its own). A word may span
// runs ("<#c80c5c>A</color>beja" is one word). The spaces where a line wraps are dropped.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, const Font* font, float maxWidth,
                                 const TextMetrics& metrics);

// Width of the widest line and total height of the lines.
Vector2 MeasureText(const std::vector<TextRun>& runs, const Font* font, float maxWidth,
                    const TextMetrics& metrics);

}  // namespace engine
