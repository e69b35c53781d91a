#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

namespace engine {

// What both drawers need to know of a quad on the screen, so that the reference drawer and the
// one that redraws only what changed turn it into the same copy.

SDL_BlendMode ToSdl(BlendMode mode);

// A point of a quad from its parameters (a, b in 0..1 from the bottom left corner).
Vector2 QuadPoint(const ScreenQuad& q, float a, float b);

// The corners on the screen (as a quad's) of the part `visible` of a picture of `width` x
// `height` pixels (rows from the top) drawn over the whole quad `q`.
void VisibleCorners(const ScreenQuad& q, const PixelBounds& visible, int width, int height,
                    Vector2 corners[4]);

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

// The pieces a picture quad is drawn in. A picture rectangle that runs past the picture's edge (a
// scrolling background) repeats: it is split where the picture wraps, so every piece shows one
// region of the picture. Only the part of the picture that shows is drawn (a region of a drawing
// is a small shape on a large transparent canvas): each piece is cut down to `opaque`, its
// corners moved alike. `piece(corners, x, y, w, h)` gets each piece's corners on the screen and
// its region of the `textureWidth` x `textureHeight` texture in pixels (y down).
template <class Piece>
void ForEachPicturePiece(const DrawQuad& quad, float textureWidth, float textureHeight,
                         const PixelBounds& opaque, Piece&& piece) {
    const float tw = textureWidth, th = textureHeight;
    const float u0 = quad.uv.x, v0 = quad.uv.y, uw = quad.uv.width, vh = quad.uv.height;
    if (uw <= 0 || vh <= 0) return;
    std::vector<float> us{0.0f, 1.0f}, vs{0.0f, 1.0f};
    for (float k = std::floor(u0) + 1; k < u0 + uw - 1e-6f; k += 1)
        us.push_back((k - u0) / uw);
    for (float k = std::floor(v0) + 1; k < v0 + vh - 1e-6f; k += 1)
        vs.push_back((k - v0) / vh);
    std::sort(us.begin(), us.end());
    std::sort(vs.begin(), vs.end());
    for (std::size_t i = 0; i + 1 < us.size(); ++i) {
        for (std::size_t j = 0; j + 1 < vs.size(); ++j) {
            const float a0 = us[i], a1 = us[i + 1], b0 = vs[j], b1 = vs[j + 1];
            // This piece's part of the picture, folded into 0..1.
            const float mu = u0 + uw * (a0 + a1) * 0.5f, mv = v0 + vh * (b0 + b1) * 0.5f;
            const float pu0 = u0 + uw * a0 - std::floor(mu), pu1 = u0 + uw * a1 - std::floor(mu);
            const float pv0 = v0 + vh * b0 - std::floor(mv), pv1 = v0 + vh * b1 - std::floor(mv);
            const float sx = pu0 * tw, sy = (1.0f - pv1) * th, sw = (pu1 - pu0) * tw,
                        sh = (pv1 - pv0) * th;
            const float ox0 = std::max(sx, static_cast<float>(opaque.x));
            const float ox1 = std::min(sx + sw, static_cast<float>(opaque.x + opaque.w));
            const float oy0 = std::max(sy, static_cast<float>(opaque.y));
            const float oy1 = std::min(sy + sh, static_cast<float>(opaque.y + opaque.h));
            if (ox1 <= ox0 || oy1 <= oy0) continue;
            const float ca0 = a0 + (ox0 - sx) / sw * (a1 - a0);
            const float ca1 = a0 + (ox1 - sx) / sw * (a1 - a0);
            const float cb1 = b1 - (oy0 - sy) / sh * (b1 - b0);
            const float cb0 = b1 - (oy1 - sy) / sh * (b1 - b0);
            const Vector2 corners[4] = {
                QuadPoint(quad.quad, ca0, cb0), QuadPoint(quad.quad, ca0, cb1),
                QuadPoint(quad.quad, ca1, cb1), QuadPoint(quad.quad, ca1, cb0)};
            piece(corners, ox0, oy0, ox1 - ox0, oy1 - oy0);
        }
    }
}

}  // namespace engine
