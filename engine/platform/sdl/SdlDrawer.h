#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/sdl/SdlDamage.h"
#include "engine/platform/sdl/SdlText.h"
#include "engine/platform/sdl/SdlTextures.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class AssetStore;
struct SdlDrawOp;

// Keeps a canvas (the renderer's current target, whose pixels last from frame to frame) showing
// a draw list: textured and solid quads (any rotation and scale), scrolling picture rectangles,
// masked pictures and rich text, the world's screen letterboxed on the canvas.
//
// Each list is turned into the exact copies it takes, and only where those differ from the last
// list drawn is the canvas drawn again: the regions of the copies that came, went or changed,
// each clipped, from the last opaque copy that covers it (or the clear colour) up. Pictures
// shown at another size are scaled once and copied at that size after; pictures without
// transparency are copied without blending. The pixels are those of SdlPlainDrawer on the
// software renderer.
class SdlDrawer {
public:
    // `software`: the renderer is SDL's software one, and pictures are kept as pixels to be
    // copied onto a canvas in memory (SetCanvasPixels).
    SdlDrawer(SDL_Renderer* renderer, const AssetStore& assets, int screenWidth, int screenHeight,
              bool software = false);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Where a logical screen of `screenWidth` x `screenHeight` lies on a canvas, letterboxed
    // and centred as SDL places it, and the scale from screen to canvas pixels.
    static PixelRect Letterbox(int canvasWidth, int canvasHeight, int screenWidth, int screenHeight,
                               float& scale);
    // The canvas's size in pixels; a new size draws everything again.
    void SetCanvasSize(int width, int height);
    // The canvas lost its pixels: the next Draw draws everything.
    void Invalidate() { invalid = true; }
    // The canvas's pixels when it is the software renderer's target in memory (32-bit, alpha or
    // not in the top byte): plain copies are done straight into them. Null: SDL draws all.
    void SetCanvasPixels(SDL_Surface* pixels) { canvasPixels = pixels; }
    // Brings the canvas up to date with `list` (no present). Returns the canvas rectangles drawn
    // again: none when the list looks as the last one did.
    const std::vector<PixelRect>& Draw(const DrawList& list);

    // The screen's part of the canvas, and the scale from screen to canvas pixels.
    PixelRect ScreenArea() const { return screen; }
    float Scale() const { return scale; }

    // What the last Draw did: rectangles, copies and pixels written (the floor of its memory
    // traffic).
    struct Stats {
        int regions = 0;
        int copies = 0;
        int scaled = 0;  // pictures scaled to a new size
        std::int64_t pixels = 0;
    };
    const Stats& LastStats() const { return stats; }

private:
    struct ItemPlan {
        std::uint32_t first = 0;  // into ops
        std::uint32_t count = 0;
        PixelRect bounds;
        std::size_t hash = 0;
    };

    void PlanItem(const DrawItem& item, std::vector<SdlDrawOp>& out);
    void PlanQuad(const DrawQuad& quad, std::vector<SdlDrawOp>& out);
    void PlanMasked(const DrawQuad& quad, std::vector<SdlDrawOp>& out);
    void PlanText(const DrawText& text, std::vector<SdlDrawOp>& out);
    void PlanPiece(const SdlTexture* texture, const Vector2 corners[4], float sourceX,
                   float sourceY, float sourceW, float sourceH, Color color, BlendMode blend,
                   std::vector<SdlDrawOp>& out) const;
    void Damage(const DrawList& list);
    std::uint32_t Cover(const PixelRect& tile) const;
    void Redraw(const SdlDamage::Region& region);
    void DrawOne(const SdlDrawOp& op, const PixelRect& region, bool covers);
    // The region's clip for SDL's drawing, set before the first SDL call in it.
    void Clip(const PixelRect& region);
    // SDL's queued drawing done, before pixels are written here.
    void Flush();

    SDL_Renderer* renderer;
    SDL_Surface* canvasPixels = nullptr;
    bool queued = false;   // SDL has drawing queued
    bool clipped = false;  // the region's clip is set
    int screenWidth;
    int screenHeight;
    SdlTextures textures;
    SdlText text;
    int canvasWidth = 0, canvasHeight = 0;
    PixelRect screen;
    float scale = 1;
    bool invalid = true;

    // The last list drawn and its copies; the one being drawn.
    DrawList last;
    Color lastClear;
    std::vector<SdlDrawOp> lastOps, ops;
    std::vector<ItemPlan> lastPlans, plans;
    // Kept from frame to frame so that matching the lists allocates nothing once warm: the
    // items as last drawn, and the drawing items of both lists, their hashes and the unmatched.
    std::vector<bool> kept, gone, added;
    std::vector<std::size_t> oldItems, newItems, oldHashes, newHashes;
    SdlDamage damage;
    std::vector<PixelRect> drawn;
    Stats stats;
};

}  // namespace engine
