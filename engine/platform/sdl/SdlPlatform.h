#pragma once

#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlVideo;

// The desktop backend: the window or offscreen image of SdlVideo, the engine's mixer on SDL's
// audio device, SDL_ttf for text, the desktop's browser for addresses.
class SdlPlatform final : public Platform {
public:
    // Nothing (and a log line) when SDL cannot give a window or a renderer.
    static std::unique_ptr<SdlPlatform> Create(const VideoOptions& options,
                                               const AssetStore& assets);
    ~SdlPlatform() override;

    bool Present(const DrawList& list) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    int RefreshRate() const override;
    bool PumpEvents(World& world) override;
    bool TakeScreenshotRequest() override;
    std::unique_ptr<Mixer> OpenMixer() override;
    std::unique_ptr<TextMetrics> MakeTextMetrics() override;
    bool OpenUrl(const std::string& address) override;
    double Now() const override;
    void WaitForEvents(double seconds) override;
    void Sleep(double seconds) override;

private:
    SdlPlatform(std::unique_ptr<SdlVideo> video, const VideoOptions& options,
                const AssetStore& assets);

    std::unique_ptr<SdlVideo> video;
    VideoOptions options;
    const AssetStore& assets;
    // A window's screenshots: its last frame drawn again offscreen, at the screen's size.
    DrawList lastPresented;
    std::unique_ptr<SdlVideo> shooter;
};

}  // namespace engine
