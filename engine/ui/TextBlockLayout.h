#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class TextMetrics;

// The font a backend draws a text block with, measured in whole pixels.
class PixelFont {
public:
    struct Extent {
        int width = 0;    // advance of the text
        int ascent = 0;   // above the baseline
        int descent = 0;  // below it
    };
    virtual ~PixelFont() = default;
    // `text` (no line breaks; empty for the font's ascent and descent alone) at `pixels`; all
    // zero where the font cannot be had at that size.
    virtual Extent Measure(const std::string& text, int pixels) const = 0;
};

// A rich text laid out for rasterising as one block: the UI's line breaks (in text units, so the
// drawn text wraps at the words the layout measured), runs side by side on their line, lines
// stacked on their largest ascent and descent, each line aligned in the block's width as the text
// says.
struct TextBlockLayout {
    struct Run {
        TextRun run;
        int pixels = 0;    // font size on the screen
        int x = 0;         // where its advance starts, from the block's left edge
        int baseline = 0;  // from the block's top edge
    };
    int width = 0;  // pixels
    int height = 0;
    std::vector<Run> runs;  // only those that show something (not only spaces), in order
};

// Lays out `text` with lines wrapping at `boxWidth` pixels (when the text wraps). `metrics`
// breaks the lines; `font` measures the pixels. An empty line keeps the height of the text's
// first size.
TextBlockLayout LayOutTextBlock(const DrawText& text, int boxWidth, const TextMetrics& metrics,
                                const PixelFont& font);

// Tells two texts apart that lay out or draw differently, for a backend's cache of blocks.
std::string TextBlockKey(const DrawText& text, int boxWidth);

// Whether a block fits in a texture of at most `maxWidth` x `maxHeight` pixels; warns naming the
// text's first words when not (a size tag of thousands, a long word at a large size).
bool TextBlockFits(const TextBlockLayout& block, const DrawText& text, int maxWidth, int maxHeight);

}  // namespace engine
