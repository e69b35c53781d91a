#pragma once

#include <memory>

#include "engine/platform/sdl/SdlText.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace engine {

class AssetStore;

// Draws a draw list with one SDL renderer whose logical size is the world's screen: textured
// and solid quads (any rotation and scale), scrolling picture rectangles, masked pictures and
// rich text. Works the same on hardware and software renderers.
class SdlDrawer {
public:
    SdlDrawer(SDL_Renderer* renderer, const AssetStore& assets, int screenWidth, int screenHeight);

    // Clears and draws the list (no present).
    void Draw(const DrawList& list);

private:
    void DrawQuad(const engine::DrawQuad& quad);
    void DrawMasked(const engine::DrawQuad& quad);
    void DrawTextItem(const DrawText& text);

    SDL_Renderer* renderer;
    int width;
    int height;
    SdlTextures textures;
    SdlText text;
};

}  // namespace engine
