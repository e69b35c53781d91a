#pragma once

#include <vector>

#include "engine/platform/web/WebText.h"
#include "engine/platform/web/WebTextMetrics.h"
#include "engine/platform/web/WebTextures.h"
#include "engine/render/DrawList.h"

namespace engine {

class AssetStore;

// Where the screen lies on the canvas: scaled to fit, centred, black bars on the rest; in
// canvas pixels from the top left.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
    float scale = 1;
    static Letterbox Fit(int canvasWidth, int canvasHeight, int screenWidth, int screenHeight);
    // The screen point (bottom-left origin, y up) under a canvas pixel.
    Vector2 ToScreen(float canvasX, float canvasY, int screenHeight) const;
};

// Draws a draw list with WebGL2 on the current context: pictures and solid quads of any shape
// (neighbours that share a picture and a blend go in one call), scrolling picture rectangles,
// masked pictures (up to kMaxMasks masks, tested per pixel) and rich text.
class WebDrawer {
public:
    static constexpr int kMaxMasks = 4;

    WebDrawer(const AssetStore& assets, int screenWidth, int screenHeight);
    ~WebDrawer();
    WebDrawer(const WebDrawer&) = delete;
    WebDrawer& operator=(const WebDrawer&) = delete;

    // Clears the canvas and draws the list in its letterbox.
    void Draw(const DrawList& list, int canvasWidth, int canvasHeight);

private:
    struct Batch {
        unsigned texture = 0;
        BlendMode blend = BlendMode::Alpha;
        bool wrap = false;
    };
    void DrawQuad(const engine::DrawQuad& quad);
    void DrawTextItem(const DrawText& text);
    void Add(const Batch& batch, const Vector2 corners[4], const float u[4], const float v[4],
             Color color);
    void Flush();
    bool Masks(const engine::DrawQuad& quad);
    void ClearMasks();

    int width;
    int height;
    WebTextMetrics metrics;
    WebTextures textures;
    WebText text;
    unsigned program = 0, vertexArray = 0, buffer = 0;
    int uScreen = -1, uTextured = -1, uWrap = -1, uMaskCount = -1, uInvert = -1;
    int uMaskA = -1, uMaskB = -1;
    Batch current;
    std::vector<float> vertices;
    bool masked = false;
    int warnedMasks = 0;
};

}  // namespace engine
