#include "engine/render/TextPlacement.h"

#include <cmath>

namespace engine {
namespace {

// Free space before the block: none, half, all.
float Share(TextAlignment a, bool horizontal) {
    const int i = static_cast<int>(a);
    const int step = horizontal ? i % 3 : i / 3;  // columns left..right, rows upper..lower
    return static_cast<float>(step) * 0.5f;
}

}  // namespace

ScreenQuad PlaceTextBlock(const DrawText& text, float width, float height) {
    const float scale = text.scale > 0 ? text.scale : 1.0f;
    const float w = width / scale, h = height / scale;  // the block in text units
    const float left = (text.size.x - w) * Share(text.alignment, true);
    const float top = text.size.y - (text.size.y - h) * Share(text.alignment, false);
    const Vector2 origin = text.quad.corners[0];
    auto at = [&](float x, float y) { return origin + text.unitX * x + text.unitY * y; };
    return {{at(left, top - h), at(left, top), at(left + w, top), at(left + w, top - h)}};
}

int TextWrapWidth(const DrawText& text) {
    return static_cast<int>(std::lround(text.size.x * (text.scale > 0 ? text.scale : 1.0f)));
}

}  // namespace engine
