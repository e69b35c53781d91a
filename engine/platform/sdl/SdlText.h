#pragma once

#include <string>
#include <unordered_map>

#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class AssetStore;

// Rasterises rich text: runs of one font at several sizes and colours, broken into lines the
// way the UI lays them out (the same words wrap), lines aligned on their largest ascent. A
// laid-out text is kept as a texture while it is drawn, so a static label costs one lookup per
// frame.
class SdlText {
public:
    SdlText(SDL_Renderer* renderer, const AssetStore& assets);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
    };
    // `boxWidth` in pixels is where lines wrap (when the text wraps).
    Block Render(const DrawText& text, int boxWidth);
    void Sweep();

private:
    SDL_Renderer* renderer;
    SdlTextMetrics metrics;
    // The largest block drawn, in pixels: the renderer's largest texture, and never more than
    // a few screens.
    int maxWidth = 8192;
    int maxHeight = 8192;
    struct Cached {
        Block block;
        bool used;
    };
    std::unordered_map<std::string, Cached> cache;
};

}  // namespace engine
