/*
 * Turns a styled text into pixel positions for drawing it as one block. BreakLines chooses the
 * lines in text units, then a first pass measures each line's runs with the pixel font, and a
 * second aligns and stacks them. Two passes are needed because a line's offset depends on the
 * width of the widest line. The other functions build a cache key for such a block and check its
 * size against a texture limit.
 */
#include "engine/ui/TextBlockLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {

// `free` is the block's width less the line's, so it is not negative and the widest line gets 0.
// Centring rounds down: 7 free pixels give 3.
int HorizontalOffset(TextAlignment a, int free) {
    switch (a) {
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return free / 2;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return free;
        default:
            return 0;
    }
}

bool Shows(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

}  // namespace

TextBlockLayout LayOutTextBlock(const DrawText& text, int boxWidth, const TextMetrics& metrics,
                                const PixelFont& font) {
    // A scale that is zero, negative or not a number becomes 1, which also keeps the division of
    // the box width valid. At scale 1.5 a box of 300 pixels wraps at 200 text units.
    const float scale = text.scale > 0 ? text.scale : 1.0f;
    auto pixels = [&](float size) {
        // Size 18 at scale 1.25 is 22.5 and rounds to 23; tiny sizes stop at one pixel.
        return std::max(1, static_cast<int>(std::lround(size * scale)));
    };

    // Lines break in text units, as the UI measured them; glyphs are drawn at screen pixels.
    auto lines = BreakLines(text.runs, text.font,
                            text.wrap ? static_cast<float>(boxWidth) / scale : 0.0f, metrics);
    struct Line {
        int width = 0, ascent = 0, descent = 0;
        std::size_t first = 0, end = 0;  // its runs in the block's
    };
    std::vector<Line> laid(lines.size());
    TextBlockLayout block;
    const float firstSize = text.runs.empty() ? 0.0f : text.runs.front().size;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Line& l = laid[i];
        l.first = block.runs.size();
        for (TextRun& run : lines[i].runs) {
            const int px = pixels(run.size);
            const PixelFont::Extent e = font.Measure(run.text, px);
            // x is the line's width so far, so this must come before the width grows. A run of
            // spaces is not stored but still pushes the next run along.
            if (Shows(run.text)) block.runs.push_back({std::move(run), px, l.width, 0});
            l.width += e.width;
            l.ascent = std::max(l.ascent, e.ascent);
            l.descent = std::max(l.descent, e.descent);
        }
        l.end = block.runs.size();
        if (l.ascent == 0 && firstSize > 0) {  // an empty line keeps the height of the first size
            const PixelFont::Extent e = font.Measure({}, pixels(firstSize));
            l.ascent = e.ascent;
            l.descent = e.descent;
        }
        block.width = std::max(block.width, l.width);
        block.height += l.ascent + l.descent;
    }
    int y = 0;
    for (const Line& l : laid) {
        const int offset = HorizontalOffset(text.alignment, block.width - l.width);
        for (std::size_t k = l.first; k < l.end; ++k) {
            block.runs[k].x += offset;
            // Runs of different sizes share their line's baseline: below a line of ascent 20 and
            // descent 5, a line of ascent 30 has its baseline at 55.
            block.runs[k].baseline = y + l.ascent;
        }
        y += l.ascent + l.descent;
    }
    return block;
}

std::string TextBlockKey(const DrawText& text, int boxWidth) {
    std::string key = Str(text.font ? text.font->Path() : "", '|', boxWidth, '|', text.scale, '|',
                          static_cast<int>(text.alignment), '|', text.wrap);
    // The length before each text keeps separators typed in the text from passing for the key's
    // own.
    for (const TextRun& r : text.runs)
        key += Str('|', r.size, ',', r.color.r, ',', r.color.g, ',', r.color.b, ',', r.color.a, ':',
                   r.text.size(), ':', r.text);
    return key;
}

bool TextBlockFits(const TextBlockLayout& block, const DrawText& text, int maxWidth,
                   int maxHeight) {
    if (block.width <= maxWidth && block.height <= maxHeight) return true;
    // Such a block could not become one texture, and its canvas alone would take gigabytes.
    std::string words;
    for (const TextRun& run : text.runs)
        words += run.text;
    if (words.size() > 40) words = words.substr(0, 40) + "...";
    Log::Warning(Str("a text of ", block.width, " x ", block.height,
                     " pixels is not drawn (at most ", maxWidth, " x ", maxHeight, "): '", words,
                     "'"));
    return false;
}

}  // namespace engine
