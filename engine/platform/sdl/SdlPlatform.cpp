/*
 * Implements the engine's platform interface, mostly by passing calls to one SdlVideo that is
 * created first and owned throughout. Mixers and text metrics are made on request from the same
 * asset store, and time comes from the standard library. Screenshots of a window take a longer
 * path: Present keeps a copy of the last list shown, and SaveScreenshot draws it again on a
 * second, offscreen SdlVideo.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <chrono>
#include <thread>

#include "engine/platform/sdl/SdlMixer.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlVideo.h"

namespace engine {

std::unique_ptr<Platform> CreatePlatform(const VideoOptions& options, const AssetStore& assets) {
    return SdlPlatform::Create(options, assets);
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const VideoOptions& options,
                                                 const AssetStore& assets) {
    auto video = SdlVideo::Create(options, assets);
    if (!video) return nullptr;
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(video), options, assets));
}

// The options are copied but the asset store is held by reference, so it must outlive the
// platform.
SdlPlatform::SdlPlatform(std::unique_ptr<SdlVideo> video, const VideoOptions& options,
                         const AssetStore& assets)
    : video(std::move(video)), options(options), assets(assets) {}

// Defined here because the header only forward declares SdlVideo, and unique_ptr needs the
// complete type to destroy it.
SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Present(const DrawList& list) {
    const bool shown = video->Present(list);
    // The list is copied only for a window, since an offscreen image saves its own pixels, and
    // only if shown, so a failed frame does not replace the last good one.
    if (shown && video->IsWindow()) lastPresented = list;
    return shown;
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file) {
    if (!video->IsWindow()) return video->SaveScreenshot(file);
    // The offscreen video is made at the first screenshot and kept for later ones. If that fails
    // it stays null, and the next request tries again.
    if (!shooter) {
        VideoOptions offscreen = options;
        offscreen.headless = true;
        offscreen.renderer.clear();  // the software renderer
        offscreen.fullscreen = false;
        // Using the screen's size makes the picture independent of how far the window is scaled.
        offscreen.windowWidth = options.screenWidth;
        offscreen.windowHeight = options.screenHeight;
        shooter = SdlVideo::Create(offscreen, assets);
        if (!shooter) return false;
    }
    shooter->Present(lastPresented);
    return shooter->SaveScreenshot(file);
}

int SdlPlatform::RefreshRate() const {
    return video->RefreshRate();
}

bool SdlPlatform::PumpEvents(World& world) {
    return video->PumpEvents(world);
}

bool SdlPlatform::TakeScreenshotRequest() {
    return video->TakeScreenshotKey();
}

std::unique_ptr<Mixer> SdlPlatform::OpenMixer() {
    return SdlMixer::Create(assets);
}

std::unique_ptr<TextMetrics> SdlPlatform::MakeTextMetrics() {
    return std::make_unique<SdlTextMetrics>(assets);
}

bool SdlPlatform::OpenUrl(const std::string& address) {
    return SdlVideo::OpenUrl(address);
}

// The steady clock never runs backwards, but its starting point is arbitrary, so only differences
// between two results mean anything.
double SdlPlatform::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SdlPlatform::WaitForEvents(double seconds) {
    video->WaitForEvents(seconds);
}

void SdlPlatform::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
