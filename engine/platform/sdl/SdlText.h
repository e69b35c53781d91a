#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class AssetStore;

// Lays out and rasterises rich text: runs of one font at several sizes and colours, wrapped at
// spaces inside a box, lines aligned on their largest ascent. One font object per (file, pixel
// size); a laid-out text is kept as a texture while it is drawn, so a static label costs one
// lookup per frame.
class SdlText {
public:
    static constexpr const char* kDefaultFont = "fonts/Andika-Regular.ttf";

    SdlText(SDL_Renderer* renderer, const AssetStore& assets);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;   // pixels
        int height = 0;
    };
    // `boxWidth` in pixels is where lines wrap (when the text wraps).
    Block Render(const DrawText& text, int boxWidth);
    void Sweep();

private:
    TTF_Font* FontFor(const std::string& assetPath, int pixelSize);

    SDL_Renderer* renderer;
    const AssetStore& assets;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    struct Cached {
        Block block;
        bool used;
    };
    std::unordered_map<std::string, Cached> cache;
};

}  // namespace engine
