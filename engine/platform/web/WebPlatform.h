#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace engine {

class WebDrawer;

// The browser backend: WebGL2 on the page's canvas (the screen letterboxed in it at the
// display's pixel density), touch as the primary pointer (the mouse too), Web Audio for sound,
// the browser's text, and the page's animation frames as the frame loop. Nothing here blocks:
// a still screen stops asking for frames until an input, a resize or its next due time.
class WebPlatform final : public Platform {
public:
    // Nothing (and a log line) when the page gives no WebGL2 context.
    static std::unique_ptr<WebPlatform> Create(const VideoOptions& options,
                                               const AssetStore& assets);
    ~WebPlatform() override;

    bool Present(const DrawList& list) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    int RefreshRate() const override { return 60; }
    bool NeedsRedraw() const override { return resized; }
    bool PumpEvents(World& world) override;
    std::unique_ptr<Mixer> OpenMixer() override;
    std::unique_ptr<TextMetrics> MakeTextMetrics() override;
    bool OpenUrl(const std::string& address) override;
    double Now() const override;
    void WaitForEvents(double) override {}
    void Sleep(double) override {}
    void RunFrames(const std::function<double()>& frame) override;

    // Input as the page's handlers deliver it, in canvas CSS pixels (tests of the mapping).
    void PointerAt(PointerAction action, double cssX, double cssY);

private:
    WebPlatform(const VideoOptions& options, const AssetStore& assets);
    bool Open();
    void FitCanvas();
    void RequestFrame();
    void Wake();
    static int OnAnimationFrame(double time, void* self);
    static void OnTimer(void* self);

    VideoOptions options;
    const AssetStore& assets;
    std::unique_ptr<WebDrawer> drawer;
    int context = 0;
    int canvasWidth = 0, canvasHeight = 0;
    double pixelRatio = 1;
    bool resized = false;
    std::vector<PointerEvent> pending;
    long touch = -1;  // the finger that is the primary pointer
    bool mouseDown = false;

    std::function<double()> frame;
    bool framePending = false;
    long timer = 0;
    double frameCost = 0;  // seconds the last frame took, for the page's benchmark

    friend struct WebInput;
};

}  // namespace engine
