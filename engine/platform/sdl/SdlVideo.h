#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlDrawer.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class AssetStore;
class SdlPlainDrawer;

// A window, or an offscreen image with the software renderer (or, on request, a hardware one
// read back into it), showing the world's screen letterboxed at any size, so pointer positions
// map back exactly.
//
// The drawing lives on a canvas of the window's pixels that lasts from frame to frame, and only
// what changed is drawn again and shown: in a window with a graphics card the canvas is a render
// target copied to the window; where OpenGL itself runs on the CPU, it is the window's own
// pixels drawn by the software renderer, and only the changed rectangles go to the display.
class SdlVideo final {
public:
    // Nothing (and a log line) when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlVideo> Create(const VideoOptions& options, const AssetStore& assets);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool PumpEvents(World& world);
    // The screenshot key was pressed since the last call.
    bool TakeScreenshotKey() { return std::exchange(screenshotKey, false); }
    // A window on the screen (a headless run's hidden one does not count).
    bool IsWindow() const { return !options.headless; }
    // Brings the canvas up to date and shows it; false when nothing on the screen changed.
    bool Present(const DrawList& list);
    // The next Present draws and shows everything again.
    void Invalidate();
    bool SaveScreenshot(const std::filesystem::path& file);
    void WaitForEvents(double seconds);
    int RefreshRate() const;

    // Hands an address to the desktop (its browser or store app); false when it cannot.
    static bool OpenUrl(const std::string& address);
    // The window pixel a screen point (bottom-left origin) lands on.
    Vector2 ScreenToWindow(Vector2 screen) const;
    // The screen point under a window pixel.
    Vector2 WindowToScreen(Vector2 window) const;
    // Reads the pixel last drawn at a window position (tests).
    std::optional<Color> PixelAt(int windowX, int windowY) const;
    // The offscreen image, row by row, as 0xAARRGGBB (tests; empty in a window).
    std::vector<std::uint32_t> Pixels() const;
    // What the last Present drew (zeros for the plain drawer).
    SdlDrawer::Stats LastDrawStats() const;
    // Frames shown since the start: window updates, or offscreen images that changed.
    long Presents() const { return presents; }

private:
    SdlVideo(const VideoOptions& options, const AssetStore& assets);
    bool Open();
    bool OpenWindowRenderer();
    bool OpenHiddenRenderer();
    void MakeDrawer();
    void FitCanvas();
    void ShowAgain();
    void ReadBack();

    VideoOptions options;
    const AssetStore& assets;
    SDL_Window* window = nullptr;
    SDL_Surface* offscreen = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;  // the render target of a hardware renderer
    bool windowPixels = false;      // the software renderer draws on the window itself
    bool software = false;          // the renderer is SDL's software one
    std::unique_ptr<SdlDrawer> drawer;
    std::unique_ptr<SdlPlainDrawer> plain;
    bool subsystemsOpen = false;
    bool exposed = true;  // the window must be shown whole again
    long presents = 0;
    unsigned subsystems = 0;
    int touchFinger = -1;
    bool screenshotKey = false;
};

}  // namespace engine
