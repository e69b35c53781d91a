#pragma once

#include <string>
#include <unordered_map>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class AssetStore;
struct Color;

// A colour as SDL takes it: bytes, clamped and rounded.
SDL_Color ToSdl(const Color& c);

// A texture of `surface` in the renderers' own pixel layout (the software renderer's blitters are
// many times faster between surfaces of one layout).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// A rectangle of a picture's pixels (y down).
struct PixelBounds {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pictures by asset path, decoded once: as RGBA surfaces (for work on the CPU) and as textures
// of one renderer. A missing or unreadable file is logged once and then stays absent.
class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, const AssetStore& assets);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    SDL_Surface* Surface(const std::string& assetPath);
    SDL_Texture* Texture(const std::string& assetPath);
    // The part of a picture that is not fully transparent (in its pixels, y down; empty when
    // nothing shows), so that a quad draws only that: the software renderer's cost is its area.
    const PixelBounds& OpaqueBounds(const std::string& assetPath);
    // A texture made from a surface the caller built, kept under `key` until Forget or the end,
    // with the surface's opaque bounds.
    SDL_Texture* Derived(const std::string& key, const PixelBounds** opaque = nullptr) const;
    SDL_Texture* StoreDerived(const std::string& key, SDL_Surface* surface,
                              const PixelBounds** opaque = nullptr);
    // Drops derived textures not used since the last call (called once per drawn frame).
    void Sweep();

private:
    SDL_Renderer* renderer;
    const AssetStore& assets;
    std::unordered_map<std::string, SDL_Surface*> surfaces;
    std::unordered_map<std::string, SDL_Texture*> textures;
    std::unordered_map<std::string, PixelBounds> bounds;
    struct DerivedTexture {
        SDL_Texture* texture;
        PixelBounds opaque;
        mutable bool used;
    };
    std::unordered_map<std::string, DerivedTexture> derived;
};

}  // namespace engine
