#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumbalo::baker {

using Bytes = std::vector<uint8_t>;

// Straight (not premultiplied) RGBA pixels, row by row.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint8_t Alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
};

enum class Fit {
    Document,  // the SVG's own view box fills the canvas
    Ink,       // what the SVG draws is centred and scaled to fill the canvas, less a margin
};

// Renders SVG text to a PNG of the given size. Throws std::runtime_error with librsvg's message
// when the SVG cannot be read.
Bytes RenderSvgToPng(const std::string& svg, int width, int height, Fit fit, double margin = 0.04);

// The PNG with its "Title" (an uncompressed international text chunk, UTF-8) right after its
// header: the name the game knows the picture by, where the file name must stay ASCII. Throws
// std::runtime_error when `png` does not start with a PNG header.
Bytes WithPngTitle(const Bytes& png, const std::string& title);

// Reads a PNG (for checks and tests). Throws std::runtime_error when it is not one.
Image DecodePng(const Bytes& png);

}  // namespace tumbalo::baker
