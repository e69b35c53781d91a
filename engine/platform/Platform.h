#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AssetStore;
struct DrawList;
class Mixer;
class TextMetrics;
class World;

struct VideoOptions {
    bool headless = false;   // draw into an offscreen image; no display needed
    int windowWidth = 1280;  // the window (or the offscreen image) in pixels
    int windowHeight = 720;
    bool fullscreen = false;
    int screenWidth = 1920;  // the world's screen: the canvas's reference resolution
    int screenHeight = 1080;
    // Headless only: the render driver to draw with ("opengl", "opengles2", …) in a hidden
    // window, read back after every frame. Empty or "software": the software renderer.
    std::string renderer;
    // Every item drawn every frame with straightforward calls: the reference that tests and
    // benchmarks hold the backend's drawing against.
    bool plainDrawing = false;
};

// What a backend gives the application, and all the runner uses of it: a surface the frame's
// draw list is drawn on (a window, or an offscreen image), the pointer's events, the sound
// device, text measured as it is drawn, the way out to a web address, and a clock to pace frames
// by. The desktop's backend is SDL (engine/platform/sdl); the browser's is engine/platform/web.
class Platform {
public:
    virtual ~Platform() = default;

    // ---- Drawing ----------------------------------------------------------------------------
    // Draws a draw list and shows it; false when the screen did not change (nothing was shown).
    virtual bool Present(const DrawList& list) = 0;
    // Writes what was last presented as a PNG of the screen at its reference size, drawn the same
    // way in a window as headless. False with a log line when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // Frames per second of the display (the loop's pace); 0 when there is none.
    virtual int RefreshRate() const = 0;
    // True when the surface lost what was last presented (a resized page), so that even a still
    // frame is presented again.
    virtual bool NeedsRedraw() const { return false; }

    // ---- Input ------------------------------------------------------------------------------
    // Hands the pending events to the world (the pointer to Input). False once the user asked
    // to quit.
    virtual bool PumpEvents(World& world) = 0;
    // True once for each press of the screenshot key (F12) since the last call.
    virtual bool TakeScreenshotRequest() { return false; }

    // ---- Sound and text (each may outlive the platform) ---------------------------------------
    // A mixer on the sound device; nothing (and a log line) when there is none.
    virtual std::unique_ptr<Mixer> OpenMixer() = 0;
    // Text measured with the fonts the backend draws with, so layout and drawing wrap alike.
    virtual std::unique_ptr<TextMetrics> MakeTextMetrics() = 0;

    // ---- The world outside ------------------------------------------------------------------
    // Hands an address to the system (its browser or store app); false when it cannot.
    virtual bool OpenUrl(const std::string& address) = 0;

    // ---- Clock ------------------------------------------------------------------------------
    // Seconds on a steady clock (only differences mean anything).
    virtual double Now() const = 0;
    // Sleeps until an event comes or `seconds` pass (the loop's idle wait).
    virtual void WaitForEvents(double seconds) = 0;
    // Sleeps `seconds` whatever comes (keeping to the display's pace).
    virtual void Sleep(double seconds) = 0;

    // ---- Frame loop -------------------------------------------------------------------------
    // Calls `frame` once per display frame until it returns a negative number. A positive
    // return is how long the loop may wait for input before the next call (a still screen).
    // This one loops here, paced by the clock above, and returns when the run ends; a backend
    // whose host owns the loop (a browser's animation frames) keeps a copy of `frame`, returns
    // at once and has the host call it from then on.
    virtual void RunFrames(const std::function<double()>& frame);
};

// The backend this build links (each backend defines it): nothing, with a log line, when it
// cannot draw with these options.
std::unique_ptr<Platform> CreatePlatform(const VideoOptions& options, const AssetStore& assets);

}  // namespace engine
