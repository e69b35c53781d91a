#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine {

class WebTextMetrics;

// Rasterises rich text with the browser's text drawing, laid out as the desktop lays it out
// (the UI's line breaks, lines on their largest ascent, runs side by side), into one texture
// per text, kept while the text is drawn: a still label costs one lookup per frame.
class WebText {
public:
    explicit WebText(const WebTextMetrics& metrics);
    ~WebText();
    WebText(const WebText&) = delete;
    WebText& operator=(const WebText&) = delete;

    struct Block {
        unsigned texture = 0;
        int width = 0;  // pixels
        int height = 0;
    };
    // `boxWidth` in pixels is where lines wrap (when the text wraps).
    Block Render(const DrawText& text, int boxWidth);
    // Drops the texts not drawn since the last call (once per drawn frame).
    void Sweep();

private:
    const WebTextMetrics& metrics;
    struct Cached {
        Block block;
        bool used;
    };
    std::unordered_map<std::string, Cached> cache;
};

}  // namespace engine
