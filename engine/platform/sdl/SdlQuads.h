#pragma once

#include <optional>

#include <SDL.h>

#include "engine/render/DrawList.h"

namespace engine {

// What both drawers need to know of a quad on the screen, so that the reference drawer and the
// one that redraws only what changed turn it into the same copy.

SDL_BlendMode ToSdl(BlendMode mode);

// A point of a quad from its parameters (a, b in 0..1 from the bottom left corner).
Vector2 QuadPoint(const ScreenQuad& q, float a, float b);

// A quad (corners bottom left, top left, top right, bottom right in y-up screen pixels) that is
// a rectangle, however turned or mirrored, is drawn as a copy, which every renderer does
// exactly; only skewed quads (a perspective view) go through triangles.
struct QuadShape {
    float width = 0, height = 0;  // along its bottom and left edges
    bool rectangle = false;
    bool mirrored = false;
    double angle = 0;  // degrees, clockwise on the screen
    bool Upright() const { return rectangle && !mirrored && angle > -0.01 && angle < 0.01; }
};
// Nothing for a quad without area.
std::optional<QuadShape> ShapeOf(const Vector2 c[4]);

// A source region of a texture in whole pixels, at least one each way.
SDL_Rect SourcePixels(float x, float y, float w, float h);

// Texture coordinates of a source region for the corners of a skewed quad, a hair inside the
// region so that no renderer samples past its edge.
void InsetTexCoords(float x, float y, float w, float h, float textureWidth, float textureHeight,
                    float u[4], float v[4]);

}  // namespace engine
