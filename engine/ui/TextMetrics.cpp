/*
 * Breaks styled runs into lines at spaces and measures the result in text units. Characters gather
 * in a pending word or in the pending spaces before it, and a word joins the current line only
 * once it is complete and its width known. FlushWord decides between continuing the line and
 * starting another, and EndLine stores the finished one. MeasureText uses the same breaker, so its
 * size matches the lines BreakLines returns for the same arguments.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine {
namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Pieces of one word or one run of spaces, each in the style of its run.
struct Piece {
    std::size_t run;
    std::string text;
};

// Good for one Build, which moves the lines out. It refers to the caller's runs and metrics, which
// must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const Font* font, float maxWidth,
                const TextMetrics& metrics)
        : runs(runs), font(font), maxWidth(maxWidth), metrics(metrics) {}

    std::vector<TextLine> Build() {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            lastSize = runs[r].size;
            for (char c : runs[r].text) {
                if (c == '\n') {
                    FlushWord();
                    // Spaces before a line break take no width, so a line of spaces alone becomes
                    // an empty one. Only at the end of the text does EndLine still find such
                    // spaces to keep.
                    pendingSpaces.clear();
                    EndLine();
                } else if (c == ' ') {
                    FlushWord();
                    Add(pendingSpaces, r, c);
                } else {
                    // A word may span several runs, so a colour change inside it gives no place to
                    // break.
                    Add(word, r, c);
                }
            }
        }
        FlushWord();
        // Runs even after a final line break: "a\n" makes two lines, the second empty.
        EndLine();
        return std::move(lines);
    }

private:
    static void Add(std::vector<Piece>& pieces, std::size_t run, char c) {
        if (pieces.empty() || pieces.back().run != run) pieces.push_back({run, {}});
        pieces.back().text += c;
    }

    float WidthOf(const std::vector<Piece>& pieces) const {
        float w = 0;
        for (const Piece& p : pieces)
            w += metrics.Width(font, p.text, runs[p.run].size);
        return w;
    }

    void FlushWord() {
        if (word.empty()) return;
        const float spaces = WidthOf(pendingSpaces);
        const float w = WidthOf(word);
        // With a limit of 100, a line of 60, spaces of 5 and a word of 40 make 105: the word
        // starts a new line and the spaces are dropped. Without `hasWord`, a word wider than the
        // limit would first leave an empty line behind; it stays whole and overflows instead.
        if (maxWidth > 0 && hasWord && current.width + spaces + w > maxWidth) {
            EndLine();
        } else {
            Append(pendingSpaces, spaces);
        }
        pendingSpaces.clear();
        Append(word, w);
        hasWord = true;
        word.clear();
    }

    void Append(const std::vector<Piece>& pieces, float width) {
        for (const Piece& p : pieces) {
            const TextRun& style = runs[p.run];
            if (!current.runs.empty() && current.runs.back().color == style.color &&
                current.runs.back().size == style.size)
                current.runs.back().text += p.text;
            else
                current.runs.push_back({p.text, style.color, style.size});
            current.height = std::max(current.height, metrics.LineHeight(font, style.size));
        }
        current.width += width;
    }

    void EndLine() {
        // Spaces before the first word of the text still count (an indented line).
        if (!hasWord && !pendingSpaces.empty()) {
            Append(pendingSpaces, WidthOf(pendingSpaces));
            pendingSpaces.clear();
        }
        // A line that received no text takes its height from the run being read, so blank lines
        // keep their place.
        if (current.height == 0) current.height = metrics.LineHeight(font, lastSize);
        lines.push_back(std::move(current));
        current = TextLine{};
        hasWord = false;
    }

    const std::vector<TextRun>& runs;
    const Font* font;
    float maxWidth;
    const TextMetrics& metrics;
    std::vector<TextLine> lines;
    TextLine current;
    std::vector<Piece> word;
    std::vector<Piece> pendingSpaces;
    bool hasWord = false;
    float lastSize = 0;
};

}  // namespace

float EstimatedTextMetrics::Width(const Font*, std::string_view text, float size) const {
    return static_cast<float>(CodePoints(text)) * size * 0.5f;
}

float EstimatedTextMetrics::LineHeight(const Font*, float size) const {
    return size * 1.2f;
}

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, const Font* font, float maxWidth,
                                 const TextMetrics& metrics) {
    // No runs give no lines, while a run with empty text still gives one line.
    if (runs.empty()) return {};
    return LineBuilder(runs, font, maxWidth, metrics).Build();
}

Vector2 MeasureText(const std::vector<TextRun>& runs, const Font* font, float maxWidth,
                    const TextMetrics& metrics) {
    Vector2 size;
    for (const TextLine& line : BreakLines(runs, font, maxWidth, metrics)) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

}  // namespace engine
