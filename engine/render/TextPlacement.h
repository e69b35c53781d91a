#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// Where a text's laid-out block lands on the screen: a block of `width` x `height` pixels,
// rasterised at the text's scale, aligned inside the text's box as its alignment says, then
// placed as the box is (so it shrinks, turns and mirrors with its rectangle). The corners are in
// ScreenQuad order (bottom left, top left, top right, bottom right); a block shown upright at
// the size it was rasterised lands on whole pixels, so its glyphs stay sharp.
ScreenQuad PlaceTextBlock(const DrawText& text, float width, float height);

// The width in raster pixels at which the text's lines wrap.
int TextWrapWidth(const DrawText& text);

}  // namespace engine
