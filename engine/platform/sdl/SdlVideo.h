#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class AssetStore;
class SdlDrawer;

// A window with a hardware renderer (a software one where there is none), or an offscreen
// image with the software renderer (or, on request, a hardware one read back into it). The screen
// is drawn at its reference size and scaled to the window, letterboxed, so pointer positions map
// back exactly.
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
    void Present(const DrawList& list);
    bool SaveScreenshot(const std::filesystem::path& file);
    void WaitForEvents(double seconds);
    int RefreshRate() const;

    // Hands an address to the desktop (its browser or store app); false when it cannot.
    static bool OpenUrl(const std::string& address);
    // The window pixel a screen point (bottom-left origin) lands on.
    Vector2 ScreenToWindow(Vector2 screen) const;
    // Reads the pixel last drawn at a window position (tests).
    std::optional<Color> PixelAt(int windowX, int windowY) const;

private:
    SdlVideo(const VideoOptions& options, const AssetStore& assets);
    bool Open();
    bool OpenHiddenRenderer();

    VideoOptions options;
    const AssetStore& assets;
    SDL_Window* window = nullptr;
    SDL_Surface* offscreen = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    bool subsystemsOpen = false;
    unsigned subsystems = 0;
    int touchFinger = -1;
    bool screenshotKey = false;
};

}  // namespace engine
