#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct DrawList;
class World;

// What a backend gives the application: a surface to draw the frame's draw list on (a window
// or an offscreen image), the pointer's events, and a way to wait for them.
class Platform {
public:
    virtual ~Platform() = default;

    // Hands the window's pending events to the world (the pointer to Input). False once the
    // user asked to quit.
    virtual bool PumpEvents(World& world) = 0;
    // Draws a draw list and shows it.
    virtual void Present(const DrawList& list) = 0;
    // Writes what was last presented as a PNG (headless runs). False with a log line when it
    // cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    // Sleeps until an event comes or `seconds` pass (the loop's idle wait).
    virtual void WaitForEvents(double seconds) = 0;
    // Frames per second of the display (the loop's pace); 0 when there is none.
    virtual int RefreshRate() const = 0;
};

}  // namespace engine
