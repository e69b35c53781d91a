#include "engine/platform/sdl/SdlTextures.h"

#include <algorithm>
#include <functional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/AssetStore.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// What of an RGBA surface is opaque: all of it, and the opaque rows of each strip.
void MeasureOpacity(const SDL_Surface* rgba, SdlTexture& entry) {
    const int strips = (rgba->w + SdlTexture::kStrip - 1) / SdlTexture::kStrip;
    entry.opaqueRows.assign(static_cast<std::size_t>(strips), {});
    std::vector<int> runStart(static_cast<std::size_t>(strips), 0);
    entry.opaque = true;
    for (int y = 0; y <= rgba->h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(rgba->pixels) + std::min(y, rgba->h - 1) * rgba->pitch;
        for (int k = 0; k < strips; ++k) {
            bool full = y < rgba->h;
            const int end = std::min(rgba->w, (k + 1) * SdlTexture::kStrip);
            for (int x = k * SdlTexture::kStrip; full && x < end; ++x)
                full = row[x * 4 + 3] == 255;
            auto& run = runStart[static_cast<std::size_t>(k)];
            if (full) continue;
            if (y < rgba->h) entry.opaque = false;
            SdlTexture::Rows& best = entry.opaqueRows[static_cast<std::size_t>(k)];
            if (y - run > best.bottom - best.top)
                best = {static_cast<std::uint16_t>(run), static_cast<std::uint16_t>(y)};
            run = y + 1;
        }
    }
}

std::unique_ptr<SdlTexture> Entry(SDL_Texture* texture, const SDL_Surface* rgba) {
    auto entry = std::make_unique<SdlTexture>();
    entry->texture = texture;
    SDL_QueryTexture(texture, nullptr, nullptr, &entry->width, &entry->height);
    if (rgba && rgba->format->format == SDL_PIXELFORMAT_RGBA32 && rgba->h < 65535)
        MeasureOpacity(rgba, *entry);
    return entry;
}

}  // namespace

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

std::size_t SdlTextures::ScaledKeyHash::operator()(const ScaledKey& k) const {
    std::size_t h = std::hash<const void*>()(k.source);
    for (const int v : {k.region.x, k.region.y, k.region.w, k.region.h, k.width, k.height})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

SdlTextures::SdlTextures(SDL_Renderer* renderer, const AssetStore& assets)
    : renderer(renderer), assets(assets) {}

SdlTextures::~SdlTextures() {
    for (const Spare& spare : spares)
        SDL_DestroyTexture(spare.texture);
    for (auto& [key, t] : scaled)
        SDL_DestroyTexture(t->texture);
    for (auto& [key, t] : derived)
        SDL_DestroyTexture(t->texture);
    for (auto& [key, t] : pictures)
        if (t) SDL_DestroyTexture(t->texture);
    for (auto& [key, s] : surfaces)
        if (s) SDL_FreeSurface(s);
}

SDL_Surface* SdlTextures::Surface(const std::string& assetPath) {
    if (auto it = surfaces.find(assetPath); it != surfaces.end()) return it->second;
    SDL_Surface* converted = nullptr;
    if (const auto file = assets.Resolve(assetPath)) {
        if (SDL_Surface* loaded = IMG_Load(file->string().c_str())) {
            converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    if (!converted) Log::Warning(Str("cannot draw '", assetPath, "': ", IMG_GetError()));
    surfaces.emplace(assetPath, converted);
    return converted;
}

const SdlTexture* SdlTextures::Picture(const std::string& assetPath) {
    if (auto it = pictures.find(assetPath); it != pictures.end()) return it->second.get();
    std::unique_ptr<SdlTexture> entry;
    if (SDL_Surface* surface = Surface(assetPath))
        if (SDL_Texture* texture = MakeTexture(renderer, surface)) entry = Entry(texture, surface);
    return pictures.emplace(assetPath, std::move(entry)).first->second.get();
}

SDL_Texture* SdlTextures::Texture(const std::string& assetPath) {
    const SdlTexture* picture = Picture(assetPath);
    return picture ? picture->texture : nullptr;
}

const SdlTexture* SdlTextures::Derived(const std::string& key) {
    auto it = derived.find(key);
    if (it == derived.end()) return nullptr;
    Touch(*it->second);
    return it->second.get();
}

const SdlTexture* SdlTextures::StoreDerived(const std::string& key, SDL_Surface* surface) {
    SDL_Texture* texture = MakeTexture(renderer, surface);
    if (!texture) return nullptr;
    auto& slot = derived[key];
    if (slot) SDL_DestroyTexture(slot->texture);
    slot = Entry(texture, surface);
    Touch(*slot);
    return slot.get();
}

const SdlTexture* SdlTextures::AtSize(const SdlTexture& source, SdlRegion region, int width,
                                      int height) {
    const ScaledKey key{&source, region, width, height};
    if (auto it = scaled.find(key); it != scaled.end()) {
        Touch(*it->second);
        return it->second.get();
    }
    // The smallest spare the picture fits in, unless it would waste most of it.
    const std::int64_t area = std::int64_t{width} * height;
    auto fit = spares.end();
    for (auto it = spares.begin(); it != spares.end(); ++it)
        if (it->width >= width && it->height >= height &&
            std::int64_t{it->width} * it->height <= 2 * area + 4096 &&
            (fit == spares.end() ||
             std::int64_t{it->width} * it->height < std::int64_t{fit->width} * fit->height))
            fit = it;
    SDL_Texture* texture = nullptr;
    if (fit != spares.end()) {
        texture = fit->texture;
        spareArea -= std::int64_t{fit->width} * fit->height;
        spares.erase(fit);
    } else {
        // Rounded up, so that the next size of a growing picture fits too.
        auto up = [](int v) { return (v + 15) / 16 * 16; };
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    up(width), up(height));
    }
    if (!texture) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Every pixel of the scaled picture as it is, alpha included: blending happens when it is
    // drawn.
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(source.texture, 255);
    const SDL_Rect from{region.x, region.y, region.w, region.h}, to{0, 0, width, height};
    SDL_RenderCopy(renderer, source.texture, &from, &to);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    auto& slot = scaled[key];
    slot = Entry(texture, nullptr);
    // The picture fills the top left corner of its texture.
    slot->width = width;
    slot->height = height;
    slot->opaque = source.opaque;
    Touch(*slot);
    return slot.get();
}

void SdlTextures::Sweep() {
    // Spares beyond this many pixels are freed.
    constexpr std::int64_t kSpareArea = 4 << 20;
    for (auto it = scaled.begin(); it != scaled.end();) {
        if (it->second->lastUsed == frame) {
            ++it;
            continue;
        }
        int w = 0, h = 0;
        SDL_QueryTexture(it->second->texture, nullptr, nullptr, &w, &h);
        if (spareArea + std::int64_t{w} * h <= kSpareArea) {
            spares.push_back({it->second->texture, w, h});
            spareArea += std::int64_t{w} * h;
        } else {
            SDL_DestroyTexture(it->second->texture);
        }
        it = scaled.erase(it);
    }
    for (auto it = derived.begin(); it != derived.end();) {
        if (it->second->lastUsed != frame) {
            SDL_DestroyTexture(it->second->texture);
            it = derived.erase(it);
        } else {
            ++it;
        }
    }
    ++frame;
}

}  // namespace engine
