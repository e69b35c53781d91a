#include "engine/platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>

#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"
#include "engine/render/TextPlacement.h"

namespace engine {
namespace {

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

// A point of a quad from its parameters (a, b in 0..1 from the bottom left corner).
Vector2 At(const ScreenQuad& q, float a, float b) {
    const Vector2 o = q.corners[0], u = q.corners[3] - q.corners[0],
                  v = q.corners[1] - q.corners[0];
    return o + u * a + v * b;
}

// Bilinear sample of an RGBA surface at texture coordinates (x right, y down, in pixels).
std::array<float, 4> Sample(const SDL_Surface* s, float x, float y) {
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(s->w - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(s->h - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, s->w - 1), y1 = std::min(y0 + 1, s->h - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto px = [&](int px, int py) {
        return static_cast<const Uint8*>(s->pixels) + py * s->pitch + px * 4;
    };
    std::array<float, 4> out{};
    for (int c = 0; c < 4; ++c) {
        const float top = px(x0, y0)[c] * (1 - fx) + px(x1, y0)[c] * fx;
        const float bottom = px(x0, y1)[c] * (1 - fx) + px(x1, y1)[c] * fx;
        out[static_cast<std::size_t>(c)] = top * (1 - fy) + bottom * fy;
    }
    return out;
}

// Draws a texture region onto a quad (corners bottom left, top left, top right, bottom right in
// y-up screen pixels). A quad that is a rectangle, however turned or mirrored, is drawn as a
// copy, which every renderer does exactly; only skewed quads (a perspective view) go through
// triangles.
void DrawPiece(SDL_Renderer* renderer, SDL_Texture* texture, const Vector2 c[4], SDL_FRect source,
               SDL_Color color, float screenHeight) {
    const Vector2 u = c[3] - c[0], v = c[1] - c[0];
    const float lu = u.Magnitude(), lv = v.Magnitude();
    if (lu < 1e-3f || lv < 1e-3f) return;
    const float cross = u.x * v.y - u.y * v.x;
    const bool rectangle = std::fabs(Vector2::Dot(u, v)) <= 1e-3f * lu * lv &&
                           (c[2] - c[1] - u).Magnitude() <= 1e-2f * lu;
    const bool mirrored = cross < 0;
    const Vector2 right = mirrored ? -u : u;
    const double angle = -std::atan2(right.y, right.x) * 180.0 / 3.14159265358979323846;
    if (rectangle && std::fabs(angle) < 0.01 && !mirrored) {
        const SDL_FRect target{c[1].x, screenHeight - c[1].y, lu, lv};
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const SDL_Rect src{static_cast<int>(std::lround(source.x)),
                           static_cast<int>(std::lround(source.y)),
                           std::max(1, static_cast<int>(std::lround(source.w))),
                           std::max(1, static_cast<int>(std::lround(source.h)))};
        SDL_RenderCopyF(renderer, texture, &src, &target);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    if (rectangle) {
        const Vector2 centre = (c[0] + c[2]) * 0.5f;
        const SDL_FRect target{centre.x - lu * 0.5f, screenHeight - centre.y - lv * 0.5f, lu, lv};
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const SDL_Rect src{static_cast<int>(std::lround(source.x)),
                           static_cast<int>(std::lround(source.y)),
                           std::max(1, static_cast<int>(std::lround(source.w))),
                           std::max(1, static_cast<int>(std::lround(source.h)))};
        SDL_RenderCopyExF(renderer, texture, &src, &target, angle, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Texture coordinates a hair inside the region, so no renderer samples past its edge.
    const float inset = 0.5f;
    const float u0 = (source.x + inset) / static_cast<float>(w),
                u1 = (source.x + source.w - inset) / static_cast<float>(w);
    const float v0 = (source.y + source.h - inset) / static_cast<float>(h),
                v1 = (source.y + inset) / static_cast<float>(h);
    const float tu[4] = {u0, u0, u1, u1}, tv[4] = {v0, v1, v1, v0};
    SDL_Vertex vertices[4];
    for (int k = 0; k < 4; ++k) {
        vertices[k].position = {c[k].x, screenHeight - c[k].y};
        vertices[k].color = color;
        vertices[k].tex_coord = {tu[k], tv[k]};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, kIndices, 6);
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const AssetStore& assets, int screenWidth,
                     int screenHeight)
    : renderer(renderer),
      width(screenWidth),
      height(screenHeight),
      textures(renderer, assets),
      text(renderer, assets) {}

void SdlDrawer::Draw(const DrawList& list) {
    textures.Prepare(list, width, height);
    // Black bars around the letterboxed screen, the clear colour on the screen itself.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Color clear = ToSdl(list.clearColor);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const SDL_Rect screen{0, 0, width, height};
    SDL_RenderFillRect(renderer, &screen);
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text)
            DrawTextItem(item.text);
        else if (!item.quad.masks.empty() || item.quad.invertMasks)
            DrawMasked(item.quad);
        else
            DrawQuad(item.quad);
    }
    textures.Sweep();
    text.Sweep();
}

void SdlDrawer::DrawQuad(const engine::DrawQuad& quad) {
    // Off the screen: nothing to draw, and its picture need not be decoded yet.
    if (!OnScreen(quad.quad, width, height)) return;
    const bool textured = quad.sprite || !quad.texturePath.empty();
    SDL_Texture* texture = quad.sprite ? textures.Texture(quad.sprite->Path())
                           : textured  ? textures.Texture(quad.texturePath)
                                       : nullptr;
    if (textured && !texture) return;
    const SDL_Color color = ToSdl(quad.color);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer, ToSdl(quad.blend));
        SDL_Vertex vertices[4];
        for (int k = 0; k < 4; ++k) {
            vertices[k].position = {quad.quad.corners[k].x,
                                    static_cast<float>(height) - quad.quad.corners[k].y};
            vertices[k].color = color;
            vertices[k].tex_coord = {0, 0};
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, nullptr, vertices, 4, kIndices, 6);
        return;
    }
    SDL_SetTextureBlendMode(texture, ToSdl(quad.blend));
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Only the part of the picture that shows is drawn (a region of a drawing is a small shape
    // on a large transparent canvas).
    const PixelBounds opaque =
        quad.sprite ? textures.OpaqueBounds(quad.sprite->Path()) : PixelBounds{0, 0, tw, th};

    // A picture rectangle that runs past the picture's edge (a scrolling background) repeats:
    // split it where the picture wraps, so every piece shows one region of the picture.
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
            const SDL_FRect source{
                pu0 * static_cast<float>(tw), (1.0f - pv1) * static_cast<float>(th),
                (pu1 - pu0) * static_cast<float>(tw), (pv1 - pv0) * static_cast<float>(th)};
            // The piece cut down to the picture's opaque part, its corners moved alike.
            const float ox0 = std::max(source.x, static_cast<float>(opaque.x));
            const float ox1 =
                std::min(source.x + source.w, static_cast<float>(opaque.x + opaque.w));
            const float oy0 = std::max(source.y, static_cast<float>(opaque.y));
            const float oy1 =
                std::min(source.y + source.h, static_cast<float>(opaque.y + opaque.h));
            if (ox1 <= ox0 || oy1 <= oy0) continue;
            const float ca0 = a0 + (ox0 - source.x) / source.w * (a1 - a0);
            const float ca1 = a0 + (ox1 - source.x) / source.w * (a1 - a0);
            const float cb1 = b1 - (oy0 - source.y) / source.h * (b1 - b0);
            const float cb0 = b1 - (oy1 - source.y) / source.h * (b1 - b0);
            const Vector2 corners[4] = {At(quad.quad, ca0, cb0), At(quad.quad, ca0, cb1),
                                        At(quad.quad, ca1, cb1), At(quad.quad, ca1, cb0)};
            DrawPiece(renderer, texture, corners, {ox0, oy0, ox1 - ox0, oy1 - oy0}, color,
                      static_cast<float>(height));
        }
    }
}

// A masked picture is composited on the CPU once per (picture, masks, placement of the masks
// over the picture): exact on every renderer, and cheap because pieces move with their masks.
// The work is done in the picture's own pixels, so several masks make a union and an inverted
// mask cuts holes.
void SdlDrawer::DrawMasked(const engine::DrawQuad& quad) {
    const std::string picturePath = quad.sprite ? quad.sprite->Path() : quad.texturePath;
    SDL_Surface* picture = picturePath.empty() ? nullptr : textures.Surface(picturePath);
    if (!picture) return;

    struct Placed {
        SDL_Surface* shape;
        Vector2 origin, axisA, axisB;  // picture parameters (s, t) -> mask parameters (a, b)
    };
    std::vector<Placed> masks;
    std::string key = Str("mask|", picturePath, '|', quad.invertMasks);
    auto r = [](float v) { return std::lround(v * 10000.0f); };
    for (const DrawMask& mask : quad.masks) {
        SDL_Surface* shape = mask.sprite ? textures.Surface(mask.sprite->Path()) : nullptr;
        if (!shape) continue;
        const Vector2 m0 = mask.quad.corners[0];
        const Vector2 mu = mask.quad.corners[3] - m0, mv = mask.quad.corners[1] - m0;
        const float det = mu.x * mv.y - mu.y * mv.x;
        if (std::fabs(det) < 1e-6f) continue;
        auto toMask = [&](Vector2 p) {
            const Vector2 d = p - m0;
            return Vector2{(d.x * mv.y - d.y * mv.x) / det, (mu.x * d.y - mu.y * d.x) / det};
        };
        Placed placed{shape, toMask(At(quad.quad, 0, 0)), {}, {}};
        placed.axisA = toMask(At(quad.quad, 1, 0)) - placed.origin;
        placed.axisB = toMask(At(quad.quad, 0, 1)) - placed.origin;
        key += Str('|', mask.sprite->Path(), ':', r(placed.origin.x), ',', r(placed.origin.y), ',',
                   r(placed.axisA.x), ',', r(placed.axisA.y), ',', r(placed.axisB.x), ',',
                   r(placed.axisB.y));
        masks.push_back(placed);
    }
    key += Str('|', r(quad.uv.x), ',', r(quad.uv.y), ',', r(quad.uv.width), ',', r(quad.uv.height));

    // The part of the picture the quad shows, in picture pixels.
    const int x0 = std::clamp(static_cast<int>(std::floor(quad.uv.x * picture->w)), 0, picture->w);
    const int x1 = std::clamp(static_cast<int>(std::ceil((quad.uv.x + quad.uv.width) * picture->w)),
                              0, picture->w);
    const int y0 = std::clamp(
        static_cast<int>(std::floor((1 - quad.uv.y - quad.uv.height) * picture->h)), 0, picture->h);
    const int y1 =
        std::clamp(static_cast<int>(std::ceil((1 - quad.uv.y) * picture->h)), 0, picture->h);
    if (x1 <= x0 || y1 <= y0) return;

    const PixelBounds* opaque = nullptr;
    SDL_Texture* texture = textures.Derived(key, &opaque);
    if (!texture) {
        const int w = x1 - x0, h = y1 - y0;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y) {
            const auto* p = static_cast<const Uint8*>(picture->pixels) + (y0 + y) * picture->pitch;
            auto* o = static_cast<Uint8*>(out->pixels) + y * out->pitch;
            // Picture parameters of this row (t up from the quad's bottom edge).
            const float t = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            for (int x = 0; x < w; ++x) {
                const float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
                float inside = 0.0f;
                for (const Placed& m : masks) {
                    const Vector2 ab = m.origin + m.axisA * s + m.axisB * t;
                    if (ab.x < 0 || ab.x > 1 || ab.y < 0 || ab.y > 1) continue;
                    const auto c = Sample(m.shape, ab.x * static_cast<float>(m.shape->w),
                                          (1.0f - ab.y) * static_cast<float>(m.shape->h));
                    inside = std::max(inside, c[3] / 255.0f);
                }
                if (quad.invertMasks) inside = 1.0f - inside;
                const Uint8* src = p + (x0 + x) * 4;
                Uint8* dst = o + x * 4;
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
                dst[3] = static_cast<Uint8>(src[3] * inside + 0.5f);
            }
        }
        texture = textures.StoreDerived(key, out, &opaque);
        SDL_FreeSurface(out);
        if (!texture) return;
    }
    // Only what the masks let through is drawn: a piece is a small part of its picture.
    if (opaque->w <= 0 || opaque->h <= 0) return;
    SDL_SetTextureBlendMode(texture, ToSdl(quad.blend));
    const float w = static_cast<float>(x1 - x0), h = static_cast<float>(y1 - y0);
    const float a0 = static_cast<float>(opaque->x) / w,
                a1 = static_cast<float>(opaque->x + opaque->w) / w;
    const float b0 = 1.0f - static_cast<float>(opaque->y + opaque->h) / h;
    const float b1 = 1.0f - static_cast<float>(opaque->y) / h;
    const Vector2 corners[4] = {At(quad.quad, a0, b0), At(quad.quad, a0, b1), At(quad.quad, a1, b1),
                                At(quad.quad, a1, b0)};
    const SDL_FRect source{static_cast<float>(opaque->x), static_cast<float>(opaque->y),
                           static_cast<float>(opaque->w), static_cast<float>(opaque->h)};
    DrawPiece(renderer, texture, corners, source, ToSdl(quad.color), static_cast<float>(height));
}

void SdlDrawer::DrawTextItem(const DrawText& item) {
    const SdlText::Block block = text.Render(item, TextWrapWidth(item));
    if (!block.texture) return;
    const float w = static_cast<float>(block.width), h = static_cast<float>(block.height);
    const ScreenQuad placed = PlaceTextBlock(item, w, h);
    DrawPiece(renderer, block.texture, placed.corners, {0, 0, w, h}, SDL_Color{255, 255, 255, 255},
              static_cast<float>(height));
}

}  // namespace engine
