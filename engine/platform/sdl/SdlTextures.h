#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

// A picture ready to draw and what drawing needs to know of it. For a hardware renderer it is a
// texture; for the software renderer it is its pixels in memory (ARGB8888, the picture in the
// top left `width` x `height`), copied straight onto the canvas, and a texture only once SDL
// must draw it (turned, tinted).
struct SdlTexture {
    // Columns of a strip of `opaqueRows`.
    static constexpr int kStrip = 8;
    struct Rows {
        std::uint16_t top = 0, bottom = 0;  // [top, bottom)
    };

    mutable SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel's alpha is 255: drawn without blending
    // The part that is not fully transparent, and one pixel around it (so that a filtered draw
    // of it blends its edge as the whole would): only that is drawn. Empty when nothing shows.
    PixelBounds visible;
    // Per strip of kStrip columns, the longest run of rows opaque across the strip: what a copy
    // hides of what lies under it.
    std::vector<Rows> opaqueRows;
    mutable std::uint64_t lastUsed = 0;
};

// The texture of `picture`, made from its pixels the first time it is asked for.
SDL_Texture* TextureOf(SDL_Renderer* renderer, const SdlTexture& picture);
// A picture made from an RGBA or ARGB surface: pixels kept (`software`; an ARGB8888 surface is
// shared, not copied) or a texture, its opacity measured. Frees both with FreePicture.
std::unique_ptr<SdlTexture> MakePicture(SDL_Renderer* renderer, SDL_Surface* surface,
                                        bool software);
// MakePicture in two steps: the measuring (size, visible part, opacity), which touches only the
// surface and so may run on any thread, then the pixels or texture, on the renderer's thread.
void MeasurePicture(const SDL_Surface* surface, SdlTexture& entry);
std::unique_ptr<SdlTexture> AdoptPicture(SDL_Renderer* renderer, SDL_Surface* surface,
                                         bool software, std::unique_ptr<SdlTexture> measured);
void FreePicture(SdlTexture& picture);

// A part of a texture (x, y, w, h in its pixels).
struct SdlRegion {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const SdlRegion&) const = default;
};

// Pictures by asset path, decoded once: as ARGB8888 surfaces (for work on the CPU) and as textures
// of one renderer. A missing or unreadable file is logged once and then stays absent.
// Textures made for drawing (masked pictures, pictures at their size on the screen) live while
// they are used: each Sweep drops those not touched since the one before.
class SdlTextures {
public:
    // `software`: pictures are kept as pixels for a canvas in memory.
    SdlTextures(SDL_Renderer* renderer, const AssetStore& assets, bool software = false);
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    SDL_Surface* Surface(const std::string& assetPath);
    const SdlTexture* Picture(const std::string& assetPath);
    // Decodes the pictures a list shows on a screen of this size that are not decoded yet (and
    // the masks its masked quads need), then makes its masked pictures, several at once on worker
    // threads, so the frame that first shows them waits for the slowest, not for their sum.
    void Prepare(const DrawList& list, int screenWidth, int screenHeight);
    // A picture's visible part (SdlTexture::visible); empty for a missing picture.
    const PixelBounds& OpaqueBounds(const std::string& assetPath);
    SDL_Texture* Texture(const std::string& assetPath);
    // A texture made from a surface the caller built, kept under `key` while it is used.
    const SdlTexture* Derived(const std::string& key);
    // `measured`: the surface's MeasurePicture, done already (elsewhere).
    const SdlTexture* StoreDerived(const std::string& key, SDL_Surface* surface,
                                   std::unique_ptr<SdlTexture> measured = nullptr);
    // `region` of `source` scaled once to `width` x `height` as the renderer scales copies, so
    // that drawing it is a plain copy. A hardware renderer's switches the render target while it
    // makes one: the caller sets its clip rectangle again. Nothing when the renderer cannot.
    const SdlTexture* AtSize(const SdlTexture& source, SdlRegion region, int width, int height);
    // Pixels written in making pictures at a size, since the start.
    std::int64_t ScaledPixels() const { return scaledPixels; }
    // Pixels of pictures decoded from their files by every instance, since the process started.
    static std::int64_t DecodedPixels();
    // Runs job(0) ... job(count - 1) on this thread and a few workers, returning when all ran.
    static void OnWorkers(std::size_t count, const std::function<void(std::size_t)>& job);
    // Keeps a made texture for this frame.
    void Touch(const SdlTexture& texture) const { texture.lastUsed = frame; }
    // Drops made textures not touched since the last call (called once per drawn frame).
    void Sweep();

private:
    static constexpr std::size_t kDecodeThreads = 4;
    // A picture's file decoded into a new ARGB8888 surface; nothing, and `problem` says why.
    static SDL_Surface* Decode(const AssetStore& assets, const std::string& assetPath,
                               std::string& problem);

    struct ScaledKey {
        const SdlTexture* source;
        SdlRegion region;
        int width, height;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };

    SDL_Renderer* renderer;
    const AssetStore& assets;
    bool software;
    std::uint64_t frame = 1;
    std::unordered_map<std::string, SDL_Surface*> surfaces;
    std::unordered_map<std::string, std::unique_ptr<SdlTexture>> pictures;
    std::unordered_map<std::string, std::unique_ptr<SdlTexture>> derived;
    std::unordered_map<ScaledKey, std::unique_ptr<SdlTexture>, ScaledKeyHash> scaled;
    // Scaled pictures no longer used (render targets, or pixels), kept for the next pictures
    // that fit in them: a picture whose size changes every frame (a growing particle) takes one
    // instead of a new one.
    struct Spare {
        SDL_Texture* texture;
        SDL_Surface* pixels;
        int width, height;
    };
    std::vector<Spare> spares;
    std::int64_t spareArea = 0;
    std::int64_t scaledPixels = 0;
};

}  // namespace engine
