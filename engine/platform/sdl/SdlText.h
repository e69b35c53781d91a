#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class AssetStore;

// Rasterises rich text: runs of one font at several sizes and colours, broken into lines the
// way the UI lays them out (the same words wrap), lines aligned on their largest ascent. A
// laid-out text is kept as a texture while it is used (touched between two sweeps).
class SdlText {
public:
    // `software`: laid-out texts are kept as pixels for a canvas in memory.
    SdlText(SDL_Renderer* renderer, const AssetStore& assets, bool software = false);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // The laid-out text (no texture for a text that shows nothing). `boxWidth` in pixels is
    // where lines wrap (when the text wraps). It lives until a Sweep finds it untouched.
    const SdlTexture& Render(const DrawText& text, int boxWidth);
    void Touch(const SdlTexture& block) const { block.lastUsed = frame; }
    // Drops the blocks not rendered or touched since the last call.
    void Sweep();

private:
    SDL_Renderer* renderer;
    SdlTextMetrics metrics;
    bool software;
    std::uint64_t frame = 1;
    std::unordered_map<std::string, std::unique_ptr<SdlTexture>> cache;
    // The largest block drawn, in pixels: the renderer's largest texture, and never more than
    // a few screens.
    int maxWidth = 8192;
    int maxHeight = 8192;
};

}  // namespace engine
