/*
 * Places a rasterised block of text inside its box and gives the width at which its lines wrap.
 * Sizes in raster pixels are divided by the text's scale to get the box's units, aligned there,
 * then carried to the screen along the text's own axes.
 */
#include "engine/render/TextPlacement.h"

#include <cmath>

namespace engine {
namespace {

// Free space before the block: none, half, all.
float Share(TextAlignment a, bool horizontal) {
    // Relies on the alignments being numbered row by row, three to a row: value 5 is column 2, row
    // 1, giving shares of 1 and 0.5.
    const int i = static_cast<int>(a);
    const int step = horizontal ? i % 3 : i / 3;  // columns left..right, rows upper..lower
    return static_cast<float>(step) * 0.5f;
}

}  // namespace

ScreenQuad PlaceTextBlock(const DrawText& text, float width, float height) {
    const float scale = text.scale > 0 ? text.scale : 1.0f;
    const float w = width / scale, h = height / scale;  // the block in text units
    const float left = (text.size.x - w) * Share(text.alignment, true);
    // Measured up from the box's bottom, so the free space is taken off the top.
    const float top = text.size.y - (text.size.y - h) * Share(text.alignment, false);
    const Vector2 origin = text.quad.corners[0];
    auto at = [&](float x, float y) { return origin + text.unitX * x + text.unitY * y; };
    ScreenQuad placed{{at(left, top - h), at(left, top), at(left + w, top), at(left + w, top - h)}};
    const Vector2* c = placed.corners;
    // Within a hundredth of a pixel, the block is neither turned, mirrored nor resized.
    const bool upright = std::fabs(c[3].x - c[0].x - width) < 0.01f &&
                         std::fabs(c[1].y - c[0].y - height) < 0.01f &&
                         std::fabs(c[3].y - c[0].y) < 0.01f && std::fabs(c[1].x - c[0].x) < 0.01f;
    if (upright) {
        // All corners move by the top left corner's rounding, which keeps the block's size.
        const Vector2 shift = Vector2{std::round(c[1].x), std::round(c[1].y)} - c[1];
        for (Vector2& corner : placed.corners)
            corner = corner + shift;
    }
    return placed;
}

int TextWrapWidth(const DrawText& text) {
    return static_cast<int>(std::lround(text.size.x * (text.scale > 0 ? text.scale : 1.0f)));
}

}  // namespace engine
