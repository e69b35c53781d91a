#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

#include "engine/assets/Png.h"

namespace engine {

class AssetStore;
struct Color;
struct DrawList;
struct ScreenQuad;

// A colour as SDL takes it: bytes, clamped and rounded.
SDL_Color ToSdl(const Color& c);

// A texture of `surface` in the renderers' own pixel layout (the software renderer's blitters are
// many times faster between surfaces of one layout).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// Whether any of a quad lies on a screen of this size (a quad wholly off it draws nothing).
bool OnScreen(const ScreenQuad& quad, int screenWidth, int screenHeight);

// A rectangle of a picture's pixels (y down).
struct PixelBounds {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pictures by asset path, decoded when first drawn: as textures of one renderer (decoded straight
// to their layout), and as RGBA surfaces for the few that are worked on on the CPU. A missing or
// unreadable file is reported once and then stays absent.
class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, const AssetStore& assets);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    SDL_Surface* Surface(const std::string& assetPath);
    SDL_Texture* Texture(const std::string& assetPath);
    // Decodes the pictures a list shows on a screen of this size that have no texture yet (and
    // the surfaces its masked quads need), several at once on worker threads, so the frame that
    // first shows them waits for the slowest, not for their sum.
    void Prepare(const DrawList& list, int screenWidth, int screenHeight);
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
    static constexpr std::size_t kDecodeThreads = 4;
    static std::optional<DecodedPicture> Decode(const AssetStore& assets,
                                                const std::string& assetPath, PixelOrder order,
                                                std::string& problem);
    std::optional<DecodedPicture> Decode(const std::string& assetPath, PixelOrder order) const;
    SDL_Texture* Upload(const std::string& assetPath, const std::optional<DecodedPicture>& picture);
    static SDL_Surface* MakeSurface(const std::optional<DecodedPicture>& picture);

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
