// The drawer: a draw list turned into copies (planning), matched with the last frame's copies
// (damage), and the damaged regions drawn again (redraw).
//
//   Planning  PlanItem, PlanQuad, PlanMasked, PlanText, PlanPiece
//   Damage    Draw, Damage
//   Redraw    Redraw, DrawOne
//
// Positions are computed exactly as the software renderer computes them from a logical screen
// (scaled in float, then truncated), so each copy writes the pixels SdlPlainDrawer's would.

#include "engine/platform/sdl/SdlDrawer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/assets/Sprite.h"
#include "engine/platform/sdl/SdlMasks.h"
#include "engine/platform/sdl/SdlPixels.h"
#include "engine/platform/sdl/SdlQuads.h"
#include "engine/render/TextPlacement.h"

namespace engine {

// One SDL draw call with everything that decides its pixels.
struct SdlDrawOp {
    enum class Kind : std::uint8_t { Copy, Rotated, Geometry };
    Kind kind = Kind::Copy;
    bool fromText = false;  // the texture is a laid-out text's
    bool flip = false;
    bool opaque = false;  // a copy without blending that writes every pixel of `dst`
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{255, 255, 255, 255};
    const SdlTexture* texture = nullptr;  // none: a solid quad
    SdlRegion source;                     // Copy, Rotated: the part of the texture
    PixelRect dst;                        // Copy: the pixels written
    SDL_FRect rotated{};                  // Rotated: the rectangle before it turns
    double angle = 0;
    SDL_Vertex vertices[4]{};  // Geometry
    PixelRect bounds;          // every pixel it may write
    // Copy at another size than its source: the source scaled to `dst`, made when first drawn.
    mutable const SdlTexture* sized = nullptr;
};

namespace {

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameDrawing(const SdlDrawOp& a, const SdlDrawOp& b) {
    if (a.kind != b.kind || a.texture != b.texture || a.blend != b.blend || a.flip != b.flip ||
        !SameColor(a.color, b.color))
        return false;
    switch (a.kind) {
        case SdlDrawOp::Kind::Copy:
            return a.source == b.source && a.dst == b.dst;
        case SdlDrawOp::Kind::Rotated:
            return a.source == b.source && a.angle == b.angle && a.rotated.x == b.rotated.x &&
                   a.rotated.y == b.rotated.y && a.rotated.w == b.rotated.w &&
                   a.rotated.h == b.rotated.h;
        case SdlDrawOp::Kind::Geometry:
            for (int k = 0; k < 4; ++k) {
                const SDL_Vertex &p = a.vertices[k], &q = b.vertices[k];
                if (p.position.x != q.position.x || p.position.y != q.position.y ||
                    p.tex_coord.x != q.tex_coord.x || p.tex_coord.y != q.tex_coord.y ||
                    !SameColor(p.color, q.color))
                    return false;
            }
            return true;
    }
    return false;
}

void Mix(std::size_t& h, std::uint64_t v) {
    h ^= static_cast<std::size_t>(v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::size_t HashOf(const SdlDrawOp& op) {
    std::size_t h = static_cast<std::size_t>(op.kind);
    Mix(h, reinterpret_cast<std::uintptr_t>(op.texture));
    Mix(h, static_cast<std::uint64_t>(op.blend) << 8 | op.flip);
    Mix(h, std::uint64_t{op.color.r} << 24 | std::uint64_t{op.color.g} << 16 |
               std::uint64_t{op.color.b} << 8 | op.color.a);
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    switch (op.kind) {
        case SdlDrawOp::Kind::Copy:
            for (const int v : {op.source.x, op.source.y, op.dst.x, op.dst.y, op.dst.w, op.dst.h})
                Mix(h, static_cast<std::uint32_t>(v));
            break;
        case SdlDrawOp::Kind::Rotated:
            Mix(h, bits(op.rotated.x));
            Mix(h, bits(op.rotated.y));
            Mix(h, std::bit_cast<std::uint64_t>(op.angle));
            break;
        case SdlDrawOp::Kind::Geometry:
            for (const SDL_Vertex& v : op.vertices) {
                Mix(h, bits(v.position.x));
                Mix(h, bits(v.position.y));
            }
            break;
    }
    return h;
}

// The pixels around a set of points, with a margin for the renderers' rounding.
PixelRect Around(const SDL_FPoint* points, int count, int margin) {
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int k = 1; k < count; ++k) {
        minX = std::min(minX, points[k].x), maxX = std::max(maxX, points[k].x);
        minY = std::min(minY, points[k].y), maxY = std::max(maxY, points[k].y);
    }
    // Far off-screen items stay representable.
    auto clamp = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    const int x0 = static_cast<int>(std::floor(clamp(minX))) - margin,
              y0 = static_cast<int>(std::floor(clamp(minY))) - margin;
    const int x1 = static_cast<int>(std::ceil(clamp(maxX))) + margin,
              y1 = static_cast<int>(std::ceil(clamp(maxY))) + margin;
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

template <class T = std::uint32_t>
T* PixelsAt(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<T*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4);
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const AssetStore& assets, int screenWidth,
                     int screenHeight, bool software)
    : renderer(renderer),
      screenWidth(screenWidth),
      screenHeight(screenHeight),
      textures(renderer, assets, software),
      text(renderer, assets, software) {
    SetCanvasSize(screenWidth, screenHeight);
}

SdlDrawer::~SdlDrawer() = default;

PixelRect SdlDrawer::Letterbox(int width, int height, int screenWidth, int screenHeight,
                               float& scale) {
    const float want = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float real = static_cast<float>(width) / static_cast<float>(std::max(1, height));
    if (std::fabs(want - real) < 0.0001f) {
        scale = static_cast<float>(width) / static_cast<float>(screenWidth);
        return {0, 0, width, height};
    }
    if (want > real) {
        scale = static_cast<float>(width) / static_cast<float>(screenWidth);
        const int h = static_cast<int>(std::floor(static_cast<float>(screenHeight) * scale));
        return {0, (height - h) / 2, width, h};
    }
    scale = static_cast<float>(height) / static_cast<float>(screenHeight);
    const int w = static_cast<int>(std::floor(static_cast<float>(screenWidth) * scale));
    return {(width - w) / 2, 0, w, height};
}

void SdlDrawer::SetCanvasSize(int width, int height) {
    if (width == canvasWidth && height == canvasHeight) return;
    canvasWidth = width;
    canvasHeight = height;
    screen = Letterbox(width, height, screenWidth, screenHeight, scale);
    invalid = true;
}

// ---- Planning -----------------------------------------------------------------------------------

void SdlDrawer::PlanItem(const DrawItem& item, std::vector<SdlDrawOp>& out) {
    if (item.kind == DrawItem::Kind::Text)
        PlanText(item.text, out);
    else if (!item.quad.masks.empty() || item.quad.invertMasks)
        PlanMasked(item.quad, out);
    else
        PlanQuad(item.quad, out);
}

void SdlDrawer::PlanQuad(const DrawQuad& quad, std::vector<SdlDrawOp>& out) {
    // Off the screen: nothing to draw, and its picture need not be decoded yet.
    if (!OnScreen(quad.quad, screenWidth, screenHeight)) return;
    const bool textured = quad.sprite || !quad.texturePath.empty();
    const SdlTexture* texture =
        textured ? textures.Picture(quad.sprite ? quad.sprite->Path() : quad.texturePath) : nullptr;
    if (textured && !texture) return;
    if (!texture) {
        SdlDrawOp& op = out.emplace_back();
        op.kind = SdlDrawOp::Kind::Geometry;
        op.blend = ToSdl(quad.blend);
        op.color = ToSdl(quad.color);
        SDL_FPoint points[4];
        for (int k = 0; k < 4; ++k) {
            SDL_Vertex& v = op.vertices[k];
            v.position = {static_cast<float>(screen.x) + quad.quad.corners[k].x * scale,
                          static_cast<float>(screen.y) +
                              (static_cast<float>(screenHeight) - quad.quad.corners[k].y) * scale};
            v.color = op.color;
            v.tex_coord = {0, 0};
            points[k] = v.position;
        }
        op.bounds = Around(points, 4, 1);
        return;
    }
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    const PixelBounds opaque =
        quad.sprite ? texture->visible : PixelBounds{0, 0, texture->width, texture->height};
    ForEachPicturePiece(quad, tw, th, opaque,
                        [&](const Vector2 corners[4], float x, float y, float w, float h) {
                            PlanPiece(texture, corners, x, y, w, h, quad.color, quad.blend, out);
                        });
}

void SdlDrawer::PlanMasked(const DrawQuad& quad, std::vector<SdlDrawOp>& out) {
    const SdlTexture* masked = MaskedPicture(textures, quad);
    if (!masked) return;
    // Only what the masks let through is drawn: a piece is a small part of its picture.
    const PixelBounds& opaque = masked->visible;
    if (opaque.w <= 0 || opaque.h <= 0) return;
    Vector2 corners[4];
    VisibleCorners(quad.quad, opaque, masked->width, masked->height, corners);
    PlanPiece(masked, corners, static_cast<float>(opaque.x), static_cast<float>(opaque.y),
              static_cast<float>(opaque.w), static_cast<float>(opaque.h), quad.color, quad.blend,
              out);
}

void SdlDrawer::PlanText(const DrawText& item, std::vector<SdlDrawOp>& out) {
    const SdlTexture& block = text.Render(item, TextWrapWidth(item));
    if (!block.texture && !block.pixels) return;
    const float w = static_cast<float>(block.width), h = static_cast<float>(block.height);
    // The block goes where its box is placed: upright at its size it is a plain copy on whole
    // pixels; scaled or turned with its object it is drawn as any picture piece.
    const ScreenQuad placed = PlaceTextBlock(item, w, h);
    const std::size_t first = out.size();
    PlanPiece(&block, placed.corners, 0, 0, w, h, Color{}, BlendMode::Alpha, out);
    for (std::size_t k = first; k < out.size(); ++k)
        out[k].fromText = true;
}

// A texture region onto a quad (corners bottom left, top left, top right, bottom right in
// y-up screen pixels). A quad that is a rectangle, however turned or mirrored, is a copy, which
// every renderer does exactly; only skewed quads (a perspective view) go through triangles.
void SdlDrawer::PlanPiece(const SdlTexture* texture, const Vector2 c[4], float sourceX,
                          float sourceY, float sourceW, float sourceH, Color quadColor,
                          BlendMode quadBlend, std::vector<SdlDrawOp>& out) const {
    const std::optional<QuadShape> shape = ShapeOf(c);
    if (!shape) return;
    const float lu = shape->width, lv = shape->height;
    const double angle = shape->angle;
    const float sx = static_cast<float>(screen.x), sy = static_cast<float>(screen.y);
    const float height = static_cast<float>(screenHeight);

    SdlDrawOp op;
    op.texture = texture;
    op.color = ToSdl(quadColor);
    op.blend = ToSdl(quadBlend);
    const SDL_Rect source = SourcePixels(sourceX, sourceY, sourceW, sourceH);
    op.source = {source.x, source.y, source.w, source.h};
    if (shape->Upright()) {
        op.kind = SdlDrawOp::Kind::Copy;
        op.dst = {static_cast<int>(sx + c[1].x * scale),
                  static_cast<int>(sy + (height - c[1].y) * scale), static_cast<int>(lu * scale),
                  static_cast<int>(lv * scale)};
        if (op.dst.Empty()) return;
        op.bounds = op.dst;
        // A picture without transparency, drawn at full alpha, hides what is under it.
        const bool inside = op.source.x >= 0 && op.source.y >= 0 &&
                            op.source.x + op.source.w <= texture->width &&
                            op.source.y + op.source.h <= texture->height;
        if (op.blend == SDL_BLENDMODE_BLEND && texture->opaque && op.color.a == 255 && inside) {
            op.blend = SDL_BLENDMODE_NONE;
            op.opaque = true;
        }
        out.push_back(op);
        return;
    }
    if (shape->rectangle) {
        const Vector2 centre = (c[0] + c[2]) * 0.5f;
        op.kind = SdlDrawOp::Kind::Rotated;
        op.flip = shape->mirrored;
        op.angle = angle;
        op.rotated = {sx + (centre.x - lu * 0.5f) * scale,
                      sy + (height - centre.y - lv * 0.5f) * scale, lu * scale, lv * scale};
        // The turned rectangle's corners around its centre.
        const float cx = op.rotated.x + op.rotated.w * 0.5f,
                    cy = op.rotated.y + op.rotated.h * 0.5f;
        const float radians = static_cast<float>(angle * 3.14159265358979323846 / 180.0);
        const float cosA = std::cos(radians), sinA = std::sin(radians);
        const float hx =
            std::fabs(op.rotated.w * 0.5f * cosA) + std::fabs(op.rotated.h * 0.5f * sinA);
        const float hy =
            std::fabs(op.rotated.w * 0.5f * sinA) + std::fabs(op.rotated.h * 0.5f * cosA);
        const SDL_FPoint extent[2] = {{cx - hx, cy - hy}, {cx + hx, cy + hy}};
        op.bounds = Around(extent, 2, 2);
        out.push_back(op);
        return;
    }
    float tu[4], tv[4];
    InsetTexCoords(sourceX, sourceY, sourceW, sourceH, static_cast<float>(texture->width),
                   static_cast<float>(texture->height), tu, tv);
    op.kind = SdlDrawOp::Kind::Geometry;
    SDL_FPoint points[4];
    for (int k = 0; k < 4; ++k) {
        op.vertices[k].position = {sx + c[k].x * scale, sy + (height - c[k].y) * scale};
        op.vertices[k].color = op.color;
        op.vertices[k].tex_coord = {tu[k], tv[k]};
        points[k] = op.vertices[k].position;
    }
    op.bounds = Around(points, 4, 1);
    out.push_back(op);
}

// ---- Damage -------------------------------------------------------------------------------------

const std::vector<PixelRect>& SdlDrawer::Draw(const DrawList& list) {
    stats = {};
    drawn.clear();
    textures.Prepare(list, screenWidth, screenHeight);
    Damage(list);
    const std::vector<SdlDamage::Region> regions =
        damage.Regions([this](const PixelRect& tile) { return Cover(tile); });
    for (const SdlDamage::Region& region : regions)
        drawn.push_back(region.rect);
    if (!drawn.empty()) {
        if (invalid && !(screen == PixelRect{0, 0, canvasWidth, canvasHeight})) {
            // Black bars around the letterboxed screen.
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, nullptr);
            queued = true;
        }
        for (const SdlDamage::Region& region : regions)
            Redraw(region);
        SDL_RenderSetClipRect(renderer, nullptr);
        clipped = false;
        stats.regions = static_cast<int>(drawn.size());
    }
    invalid = false;
    lastOps.swap(ops);
    lastPlans.swap(plans);
    textures.Sweep();
    text.Sweep();
    return drawn;
}

void SdlDrawer::Damage(const DrawList& list) {
    // The copies of each item; an item as it was last frame keeps its copies.
    ops.clear();
    plans.clear();
    plans.reserve(list.items.size());
    bool unchanged = !invalid && list.items.size() == last.items.size();
    kept.assign(list.items.size(), false);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        ItemPlan plan;
        plan.first = static_cast<std::uint32_t>(ops.size());
        if (!invalid && i < last.items.size() && i < lastPlans.size() &&
            list.items[i] == last.items[i]) {
            kept[i] = true;
            const ItemPlan& old = lastPlans[i];
            ops.insert(ops.end(), lastOps.begin() + old.first,
                       lastOps.begin() + old.first + old.count);
            plan.bounds = old.bounds;
            plan.hash = old.hash;
        } else {
            unchanged = false;
            PlanItem(list.items[i], ops);
            for (std::size_t k = plan.first; k < ops.size(); ++k) {
                const PixelRect& b = ops[k].bounds;
                if (plan.bounds.Empty()) {
                    plan.bounds = b;
                } else {
                    const int x0 = std::min(plan.bounds.x, b.x), y0 = std::min(plan.bounds.y, b.y);
                    const int x1 = std::max(plan.bounds.x + plan.bounds.w, b.x + b.w);
                    const int y1 = std::max(plan.bounds.y + plan.bounds.h, b.y + b.h);
                    plan.bounds = {x0, y0, x1 - x0, y1 - y0};
                }
                Mix(plan.hash, HashOf(ops[k]));
            }
        }
        plan.count = static_cast<std::uint32_t>(ops.size() - plan.first);
        plans.push_back(plan);
    }
    // The list kept for the next frame: only the items that changed are copied.
    if (!unchanged) {
        last.clearColor = list.clearColor;
        last.items.resize(list.items.size());
        for (std::size_t i = 0; i < list.items.size(); ++i)
            if (!kept[i]) last.items[i] = list.items[i];
    }
    // Everything this frame's copies use stays for the next.
    for (const SdlDrawOp& op : ops) {
        if (op.fromText)
            text.Touch(*op.texture);
        else if (op.texture)
            textures.Touch(*op.texture);
        if (op.sized) textures.Touch(*op.sized);
    }

    damage.Reset(screen);
    const bool newClear = !SameColor(engine::ToSdl(lastClear), engine::ToSdl(list.clearColor));
    lastClear = list.clearColor;
    if (invalid || newClear) {
        damage.AddAll();
        return;
    }
    if (unchanged) return;
    // Only items that draw something take part: one that draws nothing changes no pixel.
    oldItems.clear(), newItems.clear(), oldHashes.clear(), newHashes.clear();
    for (std::size_t i = 0; i < lastPlans.size(); ++i)
        if (lastPlans[i].count) oldItems.push_back(i), oldHashes.push_back(lastPlans[i].hash);
    for (std::size_t i = 0; i < plans.size(); ++i)
        if (plans[i].count) newItems.push_back(i), newHashes.push_back(plans[i].hash);
    auto same = [&](std::size_t a, std::size_t b) {
        const ItemPlan &p = lastPlans[oldItems[a]], &q = plans[newItems[b]];
        if (p.count != q.count) return false;
        for (std::uint32_t k = 0; k < p.count; ++k)
            if (!SameDrawing(lastOps[p.first + k], ops[q.first + k])) return false;
        return true;
    };
    MatchInOrder(oldHashes, newHashes, same, gone, added);
    for (std::size_t a = 0; a < gone.size(); ++a)
        if (gone[a]) damage.Add(lastPlans[oldItems[a]].bounds);
    for (std::size_t b = 0; b < added.size(); ++b)
        if (added[b]) damage.Add(plans[newItems[b]].bounds);
}

// ---- Redraw -------------------------------------------------------------------------------------

namespace {

constexpr std::uint32_t kNoCover = 0xffffffffu;

// True when `op` alone decides every pixel of `tile`: a copy at full alpha whose pixels there
// are all opaque.
bool Covers(const SdlDrawOp& op, const PixelRect& tile) {
    if (op.kind != SdlDrawOp::Kind::Copy || op.color.a != 255 ||
        !(op.blend == SDL_BLENDMODE_BLEND || op.blend == SDL_BLENDMODE_NONE) ||
        !op.dst.Contains(tile))
        return false;
    if (op.opaque) return true;
    const SdlTexture& t = *op.texture;
    if (t.opaqueRows.empty()) return false;
    // The picture's pixels the tile is sampled from, with room for rounding and filtering.
    const bool scaled = op.source.w != op.dst.w || op.source.h != op.dst.h;
    const int margin = scaled ? 2 : 0;
    const double fx = static_cast<double>(op.source.w) / op.dst.w,
                 fy = static_cast<double>(op.source.h) / op.dst.h;
    const int x0 = op.source.x + static_cast<int>(std::floor((tile.x - op.dst.x) * fx)) - margin;
    const int x1 =
        op.source.x + static_cast<int>(std::ceil((tile.x + tile.w - op.dst.x) * fx)) + margin;
    const int y0 = op.source.y + static_cast<int>(std::floor((tile.y - op.dst.y) * fy)) - margin;
    const int y1 =
        op.source.y + static_cast<int>(std::ceil((tile.y + tile.h - op.dst.y) * fy)) + margin;
    if (x0 < 0 || y0 < 0 || x1 > t.width || y1 > t.height) return false;
    for (int k = x0 / SdlTexture::kStrip; k <= (x1 - 1) / SdlTexture::kStrip; ++k) {
        const SdlTexture::Rows rows = t.opaqueRows[static_cast<std::size_t>(k)];
        if (rows.top > y0 || rows.bottom < y1) return false;
    }
    return true;
}

}  // namespace

// What lies under the last copy that covers a tile is never seen.
std::uint32_t SdlDrawer::Cover(const PixelRect& tile) const {
    for (std::size_t k = ops.size(); k-- > 0;)
        if (ops[k].bounds.Overlaps(tile) && Covers(ops[k], tile))
            return static_cast<std::uint32_t>(k);
    return kNoCover;
}

void SdlDrawer::Redraw(const SdlDamage::Region& region) {
    clipped = false;
    std::size_t start = region.key;
    if (region.key == kNoCover) {
        const SDL_Color clear = engine::ToSdl(lastClear);
        if (canvasPixels) {
            Flush();
            const PixelRect& r = region.rect;
            FillPixels(
                PixelsAt(canvasPixels, r.x, r.y), canvasPixels->pitch, r.w, r.h,
                0xff000000u | std::uint32_t{clear.r} << 16 | std::uint32_t{clear.g} << 8 | clear.b);
        } else {
            Clip(region.rect);
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            const SDL_Rect all = ToSdl(region.rect);
            SDL_RenderFillRect(renderer, &all);
            queued = true;
        }
        stats.pixels += region.rect.Area();
        start = 0;
    }
    for (std::size_t k = start; k < ops.size(); ++k)
        if (ops[k].bounds.Overlaps(region.rect)) DrawOne(ops[k], region.rect, k == region.key);
}

void SdlDrawer::Clip(const PixelRect& region) {
    if (clipped) return;
    const SDL_Rect clip = ToSdl(region);
    SDL_RenderSetClipRect(renderer, &clip);
    clipped = true;
}

void SdlDrawer::Flush() {
    if (!queued) return;
    SDL_RenderFlush(renderer);
    queued = false;
}

// A copy that covers the region has only opaque pixels there, which blending would copy as they
// are: it is copied without. On a canvas in memory, a plain copy (at its size, untinted) is
// done here, a turned, tinted or skewed one by SDL.
void SdlDrawer::DrawOne(const SdlDrawOp& op, const PixelRect& region, bool covers) {
    ++stats.copies;
    stats.pixels += op.bounds.Intersection(region).Area();
    if (op.kind == SdlDrawOp::Kind::Geometry) {
        Clip(region);
        SDL_Texture* texture = op.texture ? TextureOf(renderer, *op.texture) : nullptr;
        if (texture) {
            SDL_SetTextureBlendMode(texture, op.blend);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, op.blend);
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, texture, op.vertices, 4, kIndices, 6);
        queued = true;
        return;
    }
    const SdlTexture* picture = op.texture;
    SdlRegion source = op.source;
    if (op.kind == SdlDrawOp::Kind::Copy && (source.w != op.dst.w || source.h != op.dst.h)) {
        if (!op.sized) {
            const std::int64_t before = textures.ScaledPixels();
            op.sized = textures.AtSize(*op.texture, op.source, op.dst.w, op.dst.h);
            if (textures.ScaledPixels() != before) ++stats.scaled;
            stats.pixels += textures.ScaledPixels() - before;  // written once, at its size
            if (clipped && !canvasPixels) {  // making it switched the render target
                clipped = false;
                Clip(region);
            }
        }
        if (op.sized) {
            picture = op.sized;
            source = {0, 0, op.dst.w, op.dst.h};
        }
    }
    const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : op.blend;
    if (canvasPixels && picture->pixels && op.kind == SdlDrawOp::Kind::Copy &&
        source.w == op.dst.w && source.h == op.dst.h && source.x >= 0 && source.y >= 0 &&
        source.x + source.w <= picture->width && source.y + source.h <= picture->height &&
        (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND)) {
        const PixelRect part = op.dst.Intersection(region);
        if (part.Empty()) return;
        Flush();
        const auto* from =
            PixelsAt(picture->pixels, source.x + part.x - op.dst.x, source.y + part.y - op.dst.y);
        std::uint32_t* to = PixelsAt(canvasPixels, part.x, part.y);
        const int fromPitch = picture->pixels->pitch, toPitch = canvasPixels->pitch;
        const std::uint32_t tint = std::uint32_t{op.color.a} << 24 |
                                   std::uint32_t{op.color.r} << 16 |
                                   std::uint32_t{op.color.g} << 8 | op.color.b;
        // The blend of the blitter SDL's software renderer uses: its general one for a tinted
        // copy, and for a scaled one that lies within the canvas (scaled as it is blended); its
        // fast one for a copy at the picture's own size, and for a scaled one that runs past
        // the canvas's edge (scaled apart first, then copied).
        const bool within = op.dst.x >= 0 && op.dst.y >= 0 && op.dst.x + op.dst.w <= canvasWidth &&
                            op.dst.y + op.dst.h <= canvasHeight;
        const bool general = tint != 0xffffffffu || (picture != op.texture && within);
        if (blend == SDL_BLENDMODE_NONE && tint == 0xffffffffu)
            CopyPixels(from, fromPitch, to, toPitch, part.w, part.h);
        else if (blend == SDL_BLENDMODE_NONE)
            CopyPixelsTinted(from, fromPitch, to, toPitch, part.w, part.h, tint);
        else if (general)
            BlendPixelsTinted(from, fromPitch, to, toPitch, part.w, part.h, tint);
        else
            BlendPixels(from, fromPitch, to, toPitch, part.w, part.h);
        return;
    }
    Clip(region);
    SDL_Texture* texture = TextureOf(renderer, *picture);
    if (!texture) return;
    const SDL_Rect from{source.x, source.y, source.w, source.h};
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, op.color.r, op.color.g, op.color.b);
    SDL_SetTextureAlphaMod(texture, op.color.a);
    if (op.kind == SdlDrawOp::Kind::Copy) {
        const SDL_Rect target = ToSdl(op.dst);
        SDL_RenderCopy(renderer, texture, &from, &target);
    } else {
        SDL_RenderCopyExF(renderer, texture, &from, &op.rotated, op.angle, nullptr,
                          op.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    queued = true;
}

}  // namespace engine
