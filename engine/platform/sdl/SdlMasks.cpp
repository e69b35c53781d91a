#include "engine/platform/sdl/SdlMasks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/assets/Sprite.h"
#include "engine/base/Text.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A point of a quad from its parameters (a, b in 0..1 from the bottom left corner).
Vector2 At(const ScreenQuad& q, float a, float b) {
    const Vector2 o = q.corners[0], u = q.corners[3] - q.corners[0],
                  v = q.corners[1] - q.corners[0];
    return o + u * a + v * b;
}

// Bilinear sample of a 32-bit surface's alpha (its fourth byte) at texture coordinates (x right,
// y down, in pixels).
float SampleAlpha(const SDL_Surface* s, float x, float y) {
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(s->w - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(s->h - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, s->w - 1), y1 = std::min(y0 + 1, s->h - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto alpha = [&](int px, int py) {
        return static_cast<const Uint8*>(s->pixels)[py * s->pitch + px * 4 + 3];
    };
    const float top = alpha(x0, y0) * (1 - fx) + alpha(x1, y0) * fx;
    const float bottom = alpha(x0, y1) * (1 - fx) + alpha(x1, y1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// The columns [first, last) of a row of `w` where `low <= c + a * s <= high` may hold, for s the
// column's centre over w; a column or two wider than exact, so none that holds is left out.
void NarrowColumns(double c, double a, double low, double high, int w, int& first, int& last) {
    if (std::fabs(a) < 1e-12) {
        if (c < low - 1e-6 || c > high + 1e-6) first = last = 0;
        return;
    }
    double s0 = (low - c) / a, s1 = (high - c) / a;
    if (s0 > s1) std::swap(s0, s1);
    const double x0 = std::floor(s0 * w - 0.5) - 2, x1 = std::ceil(s1 * w - 0.5) + 3;
    first = std::max(first, static_cast<int>(std::clamp(x0, 0.0, static_cast<double>(w))));
    last = std::min(last, static_cast<int>(std::clamp(x1, 0.0, static_cast<double>(w))));
}

// What a masked quad's picture is made of: the picture's part the quad shows, and each mask
// placed over it.
struct MaskedPlan {
    struct Placed {
        SDL_Surface* shape;
        Vector2 origin, axisA, axisB;  // picture parameters (s, t) -> mask parameters (a, b)
    };
    std::string key;
    SDL_Surface* picture = nullptr;
    std::vector<Placed> masks;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool invert = false;
};

// Nothing when the picture is missing or the quad shows none of it.
std::optional<MaskedPlan> PlanMasked(SdlTextures& textures, const DrawQuad& quad) {
    const std::string picturePath = quad.sprite ? quad.sprite->Path() : quad.texturePath;
    SDL_Surface* picture = picturePath.empty() ? nullptr : textures.Surface(picturePath);
    if (!picture) return std::nullopt;

    MaskedPlan plan;
    plan.picture = picture;
    plan.invert = quad.invertMasks;
    std::string& key = plan.key;
    key = Str("mask|", picturePath, '|', quad.invertMasks);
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
        MaskedPlan::Placed placed{shape, toMask(At(quad.quad, 0, 0)), {}, {}};
        placed.axisA = toMask(At(quad.quad, 1, 0)) - placed.origin;
        placed.axisB = toMask(At(quad.quad, 0, 1)) - placed.origin;
        key += Str('|', mask.sprite->Path(), ':', r(placed.origin.x), ',', r(placed.origin.y), ',',
                   r(placed.axisA.x), ',', r(placed.axisA.y), ',', r(placed.axisB.x), ',',
                   r(placed.axisB.y));
        plan.masks.push_back(placed);
    }
    key += Str('|', r(quad.uv.x), ',', r(quad.uv.y), ',', r(quad.uv.width), ',', r(quad.uv.height));

    // The part of the picture the quad shows, in picture pixels.
    plan.x0 = std::clamp(static_cast<int>(std::floor(quad.uv.x * picture->w)), 0, picture->w);
    plan.x1 = std::clamp(static_cast<int>(std::ceil((quad.uv.x + quad.uv.width) * picture->w)), 0,
                         picture->w);
    plan.y0 = std::clamp(
        static_cast<int>(std::floor((1 - quad.uv.y - quad.uv.height) * picture->h)), 0, picture->h);
    plan.y1 = std::clamp(static_cast<int>(std::ceil((1 - quad.uv.y) * picture->h)), 0, picture->h);
    if (plan.x1 <= plan.x0 || plan.y1 <= plan.y0) return std::nullopt;
    return plan;
}

// The picture's part with the masks applied to its alpha, in the picture's layout (so that the
// made picture shares these pixels). Touches only the plan's surfaces: runs on any thread.
SDL_Surface* Compose(const MaskedPlan& plan) {
    const SDL_Surface* picture = plan.picture;
    const int x0 = plan.x0, w = plan.x1 - plan.x0, h = plan.y1 - plan.y0;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, picture->format->format);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        const auto* p = static_cast<const Uint8*>(picture->pixels) + (plan.y0 + y) * picture->pitch;
        auto* o = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        // Picture parameters of this row (t up from the quad's bottom edge).
        const float t = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        // Outside every mask a pixel is hidden (shown as it is with inverted masks).
        std::memcpy(o, p + x0 * 4, static_cast<std::size_t>(w) * 4);
        // Only the columns some mask may cover are sampled.
        int from = w, to = 0;
        for (const MaskedPlan::Placed& m : plan.masks) {
            int first = 0, last = w;
            const Vector2 row = m.origin + m.axisB * t;
            NarrowColumns(row.x, m.axisA.x, 0, 1, w, first, last);
            NarrowColumns(row.y, m.axisA.y, 0, 1, w, first, last);
            if (first < last) from = std::min(from, first), to = std::max(to, last);
        }
        if (!plan.invert) {
            for (int x = 0; x < std::min(from, w); ++x)
                o[x * 4 + 3] = 0;
            for (int x = std::max(to, from); x < w; ++x)
                o[x * 4 + 3] = 0;
        }
        for (int x = from; x < to; ++x) {
            const float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            float inside = 0.0f;
            for (const MaskedPlan::Placed& m : plan.masks) {
                const Vector2 ab = m.origin + m.axisA * s + m.axisB * t;
                if (ab.x < 0 || ab.x > 1 || ab.y < 0 || ab.y > 1) continue;
                const float a = SampleAlpha(m.shape, ab.x * static_cast<float>(m.shape->w),
                                            (1.0f - ab.y) * static_cast<float>(m.shape->h));
                inside = std::max(inside, a / 255.0f);
            }
            if (plan.invert) inside = 1.0f - inside;
            o[x * 4 + 3] = static_cast<Uint8>(p[(x0 + x) * 4 + 3] * inside + 0.5f);
        }
    }
    return out;
}

}  // namespace

// The work is done in the picture's own pixels, so several masks make a union and an inverted
// mask cuts holes.
const SdlTexture* MaskedPicture(SdlTextures& textures, const DrawQuad& quad) {
    const std::optional<MaskedPlan> plan = PlanMasked(textures, quad);
    if (!plan) return nullptr;
    if (const SdlTexture* made = textures.Derived(plan->key)) return made;
    SDL_Surface* out = Compose(*plan);
    if (!out) return nullptr;
    const SdlTexture* made = textures.StoreDerived(plan->key, out);
    SDL_FreeSurface(out);
    return made;
}

void PrepareMasked(SdlTextures& textures, const DrawList& list, int screenWidth, int screenHeight) {
    std::vector<MaskedPlan> plans;
    for (const DrawItem& item : list.items) {
        const DrawQuad& quad = item.quad;
        if (item.kind != DrawItem::Kind::Quad || (quad.masks.empty() && !quad.invertMasks) ||
            !OnScreen(quad.quad, screenWidth, screenHeight))
            continue;
        std::optional<MaskedPlan> plan = PlanMasked(textures, quad);
        if (!plan || textures.Derived(plan->key) ||
            std::any_of(plans.begin(), plans.end(),
                        [&](const MaskedPlan& p) { return p.key == plan->key; }))
            continue;
        plans.push_back(std::move(*plan));
    }
    if (plans.size() < 2) return;  // one: made where it is drawn
    struct Made {
        SDL_Surface* surface = nullptr;
        std::unique_ptr<SdlTexture> measured;
    };
    std::vector<Made> made(plans.size());
    SdlTextures::OnWorkers(plans.size(), [&](std::size_t i) {
        made[i].surface = Compose(plans[i]);
        if (!made[i].surface) return;
        made[i].measured = std::make_unique<SdlTexture>();
        MeasurePicture(made[i].surface, *made[i].measured);
    });
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (!made[i].surface) continue;
        textures.StoreDerived(plans[i].key, made[i].surface, std::move(made[i].measured));
        SDL_FreeSurface(made[i].surface);
    }
}

}  // namespace engine
