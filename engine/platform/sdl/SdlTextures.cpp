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
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels) + y * pitch;
        for (int x = 0; x < w; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return {0, 0, 0, 0};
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
    SDL_Surface* surface = nullptr;
    if (auto picture = Decode(assetPath, PixelOrder::Rgba)) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, picture->width, picture->height, 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        if (surface)
            for (int y = 0; y < picture->height; ++y)
                std::memcpy(
                    static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                    picture->pixels.data() + static_cast<std::size_t>(y) * picture->width * 4,
                    static_cast<std::size_t>(picture->width) * 4);
    }
    surfaces.emplace(assetPath, surface);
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

void SdlTextures::Prepare(const DrawList& list) {
    std::vector<std::string> missing;
    for (const DrawItem& item : list.items) {
        if (item.kind != DrawItem::Kind::Quad || !item.quad.masks.empty()) continue;
        const std::string& path =
            item.quad.sprite ? item.quad.sprite->Path() : item.quad.texturePath;
        if (!path.empty() && !textures.contains(path) &&
            std::find(missing.begin(), missing.end(), path) == missing.end())
            missing.push_back(path);
    }
    if (missing.size() < 2) return;  // one picture: decoded where it is drawn
    // The files are read and decoded on worker threads (the store's reads and the decoder touch
    // nothing shared); the textures are made here, on the renderer's thread.
    std::vector<std::optional<DecodedPicture>> decoded(missing.size());
    std::vector<std::string> problems(missing.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < missing.size();)
            decoded[i] = Decode(assets, missing[i], PixelOrder::Bgra, problems[i]);
    };
    const std::size_t helpers =
        std::min<std::size_t>({missing.size() - 1, kDecodeThreads - 1,
                               std::max(1u, std::thread::hardware_concurrency()) - 1});
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < helpers; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (!decoded[i]) assets.ReportUnusable(missing[i], problems[i]);
        Upload(missing[i], decoded[i]);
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
