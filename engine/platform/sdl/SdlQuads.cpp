/*
 * Holds the geometry that turns engine quads into SDL's terms: blend modes, corners of a part of a
 * picture, the rectangle and angle for a copy, and source regions. The functions keep no state.
 * Corners run bottom left, top left, top right, bottom right with y up, while picture rows count
 * down, so vertical values are flipped between the two.
 */
#include "engine/platform/sdl/SdlQuads.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

// Corner 2 is not read: the quad is taken as a parallelogram, so (1, 1) gives corners[1] +
// corners[3] - corners[0].
Vector2 QuadPoint(const ScreenQuad& q, float a, float b) {
    const Vector2 o = q.corners[0], u = q.corners[3] - q.corners[0],
                  v = q.corners[1] - q.corners[0];
    return o + u * a + v * b;
}

void VisibleCorners(const ScreenQuad& q, const PixelBounds& visible, int width, int height,
                    Vector2 corners[4]) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float a0 = static_cast<float>(visible.x) / w,
                a1 = static_cast<float>(visible.x + visible.w) / w;
    // Rows count from the top but b from the bottom. In a picture 100 high, a part at y 10 with
    // height 30 spans b from 0.6 to 0.9.
    const float b0 = 1.0f - static_cast<float>(visible.y + visible.h) / h;
    const float b1 = 1.0f - static_cast<float>(visible.y) / h;
    corners[0] = QuadPoint(q, a0, b0);
    corners[1] = QuadPoint(q, a0, b1);
    corners[2] = QuadPoint(q, a1, b1);
    corners[3] = QuadPoint(q, a1, b0);
}

std::optional<QuadShape> ShapeOf(const Vector2 c[4]) {
    const Vector2 u = c[3] - c[0], v = c[1] - c[0];
    QuadShape shape;
    shape.width = u.Magnitude();
    shape.height = v.Magnitude();
    if (shape.width < 1e-3f || shape.height < 1e-3f) return std::nullopt;
    const float cross = u.x * v.y - u.y * v.x;
    // Two tests: the edges at corner 0 are square to within a cosine of 0.001, and the top edge
    // matches the bottom one to within 1% of the width.
    shape.rectangle = std::fabs(Vector2::Dot(u, v)) <= 1e-3f * shape.width * shape.height &&
                      (c[2] - c[1] - u).Magnitude() <= 1e-2f * shape.width;
    shape.mirrored = cross < 0;
    // A mirrored quad's bottom edge is reversed first, so a plain left-right flip gets angle 0.
    // The sign changes because atan2 counts anticlockwise with y up: an edge pointing straight up
    // gives -90.
    const Vector2 right = shape.mirrored ? -u : u;
    shape.angle = -std::atan2(right.y, right.x) * 180.0 / 3.14159265358979323846;
    return shape;
}

SDL_Rect SourcePixels(float x, float y, float w, float h) {
    // A width of 0.3 would round to 0, so it is raised to 1.
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
            std::max(1, static_cast<int>(std::lround(w))),
            std::max(1, static_cast<int>(std::lround(h)))};
}

void InsetTexCoords(float x, float y, float w, float h, float textureWidth, float textureHeight,
                    float u[4], float v[4]) {
    const float inset = 0.5f;
    // Half a texel is taken off each side: x 10 and width 20 in a texture 100 wide give 0.105 to
    // 0.295.
    const float u0 = (x + inset) / textureWidth, u1 = (x + w - inset) / textureWidth;
    const float v0 = (y + h - inset) / textureHeight, v1 = (y + inset) / textureHeight;
    u[0] = u[1] = u0;
    u[2] = u[3] = u1;
    v[0] = v[3] = v0;
    v[1] = v[2] = v1;
}

}  // namespace engine
