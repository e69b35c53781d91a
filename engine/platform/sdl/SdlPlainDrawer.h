#pragma once

#include <memory>

#include "engine/platform/sdl/SdlText.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace engine {

class AssetStore;

// Draws the whole of a draw list every frame with straightforward SDL calls, on one renderer
// whose logical size is the world's screen: every item blended and scaled as it comes. It is the
// reference the drawer's pixels are checked against and the floor its cost is measured against
// (SdlDrawer draws the same pictures, only what changed).
class SdlPlainDrawer {
public:
    SdlPlainDrawer(SDL_Renderer* renderer, const AssetStore& assets, int screenWidth,
                   int screenHeight);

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
