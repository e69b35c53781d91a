#include "engine/platform/sdl/SdlTextures.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/base/Text.h"
#include "engine/render/DrawList.h"

namespace engine {

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Surface* native = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, native ? native : surface);
    if (native) SDL_FreeSurface(native);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

namespace {

// The smallest rectangle holding every pixel whose alpha is not zero (the fourth byte of each, in
// RGBA and BGRA alike), and one pixel around it, so that a filtered draw of the rectangle blends
// its edge as before.
PixelBounds OpaqueRect(const void* pixels, int w, int h, int pitch) {
    auto alpha = [&](int x, int y) {
        return static_cast<const Uint8*>(pixels)[y * pitch + x * 4 + 3];
    };
    auto rowShows = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (alpha(x, y) != 0) return true;
        return false;
    };
    // Rows in from the top and the bottom, then in each row between them only the columns not
    // yet known to show: an opaque picture is read along its edges only.
    int y0 = 0, y1 = h - 1;
    while (y0 < h && !rowShows(y0))
        ++y0;
    if (y0 == h) return {0, 0, 0, 0};
    while (y1 > y0 && !rowShows(y1))
        --y1;
    int x0 = w, x1 = -1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = 0; x < x0; ++x)
            if (alpha(x, y) != 0) {
                x0 = x;
                break;
            }
        for (int x = w - 1; x > x1; --x)
            if (alpha(x, y) != 0) {
                x1 = x;
                break;
            }
    }
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

PixelBounds OpaqueRect(const SDL_Surface* s) {
    return OpaqueRect(s->pixels, s->w, s->h, s->pitch);
}

}  // namespace

SdlTextures::SdlTextures(SDL_Renderer* renderer, const AssetStore& assets)
    : renderer(renderer), assets(assets) {}

SdlTextures::~SdlTextures() {
    for (auto& [key, t] : derived)
        SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : textures)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, s] : surfaces)
        if (s) SDL_FreeSurface(s);
}

std::optional<DecodedPicture> SdlTextures::Decode(const AssetStore& assets,
                                                  const std::string& assetPath, PixelOrder order,
                                                  std::string& problem) {
    const auto bytes = assets.Read(assetPath);
    std::string error;
    std::optional<DecodedPicture> picture;
    if (bytes) picture = DecodePng(bytes->Bytes(), order, error);
    if (!picture)
        problem = bytes ? Str("cannot be drawn: ", error) : std::string("no such picture to draw");
    return picture;
}

std::optional<DecodedPicture> SdlTextures::Decode(const std::string& assetPath,
                                                  PixelOrder order) const {
    std::string problem;
    auto picture = Decode(assets, assetPath, order, problem);
    // Said once however often it is asked for (the store keeps one of each diagnostic).
    if (!picture) assets.ReportUnusable(assetPath, problem);
    return picture;
}

SDL_Surface* SdlTextures::Surface(const std::string& assetPath) {
    if (auto it = surfaces.find(assetPath); it != surfaces.end()) return it->second;
    SDL_Surface* surface = MakeSurface(Decode(assetPath, PixelOrder::Rgba));
    surfaces.emplace(assetPath, surface);
    return surface;
}

SDL_Surface* SdlTextures::MakeSurface(const std::optional<DecodedPicture>& picture) {
    if (!picture) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    const std::size_t row = static_cast<std::size_t>(picture->width) * 4;
    for (int y = 0; y < picture->height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    picture->pixels.data() + static_cast<std::size_t>(y) * row, row);
    return surface;
}

SDL_Texture* SdlTextures::Texture(const std::string& assetPath) {
    if (auto it = textures.find(assetPath); it != textures.end()) return it->second;
    return Upload(assetPath, Decode(assetPath, PixelOrder::Bgra));
}

SDL_Texture* SdlTextures::Upload(const std::string& assetPath,
                                 const std::optional<DecodedPicture>& picture) {
    // Decoded straight to the textures' own layout and uploaded as it is; the pixels are not
    // kept (only masked drawing needs them, and asks for the surface).
    SDL_Texture* texture = nullptr;
    PixelBounds opaque;
    if (picture) {
        const int pitch = picture->width * 4;
        opaque = OpaqueRect(picture->pixels.data(), picture->width, picture->height, pitch);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    picture->width, picture->height);
        if (texture && SDL_UpdateTexture(texture, nullptr, picture->pixels.data(), pitch) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    textures.emplace(assetPath, texture);
    bounds.emplace(assetPath, opaque);
    return texture;
}

bool OnScreen(const ScreenQuad& quad, int screenWidth, int screenHeight) {
    float x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const Vector2& c : quad.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return x1 > 0 && y1 > 0 && x0 < static_cast<float>(screenWidth) &&
           y0 < static_cast<float>(screenHeight);
}

void SdlTextures::Prepare(const DrawList& list, int screenWidth, int screenHeight) {
    // What the list shows that is not decoded yet: textures, and for masked quads the RGBA
    // surfaces of the picture and its masks.
    struct Wanted {
        long pixels;
        std::string path;
        PixelOrder order;
        std::optional<DecodedPicture> decoded;
        std::string problem;
    };
    std::vector<Wanted> wanted;
    auto want = [&](const Sprite* sprite, const std::string& path, PixelOrder order) {
        const bool have =
            order == PixelOrder::Bgra ? textures.contains(path) : surfaces.contains(path);
        if (path.empty() || have || std::any_of(wanted.begin(), wanted.end(), [&](const Wanted& w) {
                return w.path == path && w.order == order;
            }))
            return;
        wanted.push_back({sprite ? long{sprite->width} * sprite->height : 0L, path, order, {}, {}});
    };
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Quad ||
            !OnScreen(item.quad.quad, screenWidth, screenHeight))
            continue;
        const Sprite* sprite = item.quad.sprite;
        const std::string& path = sprite ? sprite->Path() : item.quad.texturePath;
        if (item.quad.masks.empty() && !item.quad.invertMasks) {
            want(sprite, path, PixelOrder::Bgra);
            continue;
        }
        want(sprite, path, PixelOrder::Rgba);
        for (const DrawMask& mask : item.quad.masks)
            if (mask.sprite) want(mask.sprite, mask.sprite->Path(), PixelOrder::Rgba);
    }
    if (wanted.size() < 2) return;  // one picture: decoded where it is drawn
    // The largest first, so that the last to finish is a small one.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const Wanted& a, const Wanted& b) { return a.pixels > b.pixels; });
    // The files are read and decoded on worker threads (the store's reads and the decoder touch
    // nothing shared); the textures and surfaces are made here, on the renderer's thread.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < wanted.size();)
            wanted[i].decoded = Decode(assets, wanted[i].path, wanted[i].order, wanted[i].problem);
    };
    const std::size_t helpers =
        std::min<std::size_t>({wanted.size() - 1, kDecodeThreads - 1,
                               std::max(1u, std::thread::hardware_concurrency()) - 1});
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < helpers; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (const Wanted& w : wanted) {
        if (!w.decoded) assets.ReportUnusable(w.path, w.problem);
        if (w.order == PixelOrder::Bgra)
            Upload(w.path, w.decoded);
        else
            surfaces.emplace(w.path, MakeSurface(w.decoded));
    }
}

const PixelBounds& SdlTextures::OpaqueBounds(const std::string& assetPath) {
    if (auto it = bounds.find(assetPath); it == bounds.end()) Texture(assetPath);
    return bounds.at(assetPath);
}

SDL_Texture* SdlTextures::Derived(const std::string& key, const PixelBounds** opaque) const {
    auto it = derived.find(key);
    if (it == derived.end()) return nullptr;
    it->second.used = true;
    if (opaque) *opaque = &it->second.opaque;
    return it->second.texture;
}

SDL_Texture* SdlTextures::StoreDerived(const std::string& key, SDL_Surface* surface,
                                       const PixelBounds** opaque) {
    SDL_Texture* texture = MakeTexture(renderer, surface);
    if (!texture) return nullptr;
    if (auto it = derived.find(key); it != derived.end()) SDL_DestroyTexture(it->second.texture);
    DerivedTexture& entry = derived[key] = {texture, OpaqueRect(surface), true};
    if (opaque) *opaque = &entry.opaque;
    return texture;
}

void SdlTextures::Sweep() {
    for (auto it = derived.begin(); it != derived.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = derived.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine
