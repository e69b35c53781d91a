#include "engine/platform/sdl/SdlTextures.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/AssetStore.h"
#include "engine/base/Color.h"
#include "engine/base/Text.h"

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

// The smallest rectangle holding every pixel of an RGBA32 surface whose alpha is not zero, and
// one pixel around it, so that a filtered draw of the rectangle blends its edge as before.
PixelBounds OpaqueRect(const SDL_Surface* s) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return {0, 0, 0, 0};
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w - 1, x1 + 1), y1 = std::min(s->h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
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

SDL_Surface* SdlTextures::Surface(const std::string& assetPath) {
    if (auto it = surfaces.find(assetPath); it != surfaces.end()) return it->second;
    SDL_Surface* converted = nullptr;
    const auto file = assets.Resolve(assetPath);
    if (file) {
        if (SDL_Surface* loaded = IMG_Load(file->string().c_str())) {
            converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    if (!converted)
        assets.ReportUnusable(assetPath, file ? Str("cannot be drawn: ", IMG_GetError())
                                              : std::string("no such picture to draw"));
    surfaces.emplace(assetPath, converted);
    return converted;
}

SDL_Texture* SdlTextures::Texture(const std::string& assetPath) {
    if (auto it = textures.find(assetPath); it != textures.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = Surface(assetPath)) {
        texture = MakeTexture(renderer, surface);
    }
    textures.emplace(assetPath, texture);
    return texture;
}

const PixelBounds& SdlTextures::OpaqueBounds(const std::string& assetPath) {
    if (auto it = bounds.find(assetPath); it != bounds.end()) return it->second;
    const SDL_Surface* surface = Surface(assetPath);
    return bounds.emplace(assetPath, surface ? OpaqueRect(surface) : PixelBounds{}).first->second;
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
