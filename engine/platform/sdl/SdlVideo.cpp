#include "engine/platform/sdl/SdlVideo.h"

#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/Png.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlDrawer.h"
#include "engine/scene/World.h"

namespace engine {

std::unique_ptr<SdlVideo> SdlVideo::Create(const VideoOptions& options, const AssetStore& assets) {
    std::unique_ptr<SdlVideo> video(new SdlVideo(options, assets));
    if (!video->Open()) return nullptr;
    return video;
}

SdlVideo::SdlVideo(const VideoOptions& options, const AssetStore& assets)
    : options(options), assets(assets) {}

bool SdlVideo::Open() {
    subsystems = options.headless ? 0u : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) {
        Log::Error(Str("no window: ", SDL_GetError()));
        return false;
    }
    subsystemsOpen = true;

    if (options.headless) {
        offscreen = SDL_CreateRGBSurfaceWithFormat(0, options.windowWidth, options.windowHeight, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
        if (!offscreen) {
            Log::Error(Str("no offscreen image: ", SDL_GetError()));
            return false;
        }
        if (options.renderer.empty() || options.renderer == "software")
            renderer = SDL_CreateSoftwareRenderer(offscreen);
        else if (!OpenHiddenRenderer())
            return false;
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow("Tumbalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.windowWidth, options.windowHeight, flags);
        if (!window) {
            Log::Error(Str("no window: ", SDL_GetError()));
            return false;
        }
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            Log::Warning(Str("no hardware renderer (", SDL_GetError(), "); drawing in software"));
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer) {
        Log::Error(Str("no renderer: ", SDL_GetError()));
        return false;
    }
    SDL_RenderSetLogicalSize(renderer, options.screenWidth, options.screenHeight);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    drawer =
        std::make_unique<SdlDrawer>(renderer, assets, options.screenWidth, options.screenHeight);
    return true;
}

// The offscreen video driver needs no display; its hidden window carries the named driver.
bool SdlVideo::OpenHiddenRenderer() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!opened) {
        Log::Error(
            Str("no offscreen video for the '", options.renderer, "' renderer: ", SDL_GetError()));
        return false;
    }
    subsystems |= SDL_INIT_VIDEO;
    window = SDL_CreateWindow("Tumbalo", 0, 0, options.windowWidth, options.windowHeight,
                              SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    int index = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && options.renderer == info.name) index = i;
    }
    if (!window || index < 0) {
        Log::Error(Str("no '", options.renderer, "' renderer here",
                       window ? "" : Str(": ", SDL_GetError())));
        return false;
    }
    renderer = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED);
    return renderer != nullptr;
}

SdlVideo::~SdlVideo() {
    drawer.reset();  // textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (offscreen) SDL_FreeSurface(offscreen);
    if (window) SDL_DestroyWindow(window);
    if (subsystemsOpen) SDL_QuitSubSystem(subsystems);
}

bool SdlVideo::PumpEvents(World& world) {
    if (options.headless) return true;
    Input& input = world.GetService<Input>();
    const float screenHeight = static_cast<float>(options.screenHeight);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotKey = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // With a logical size set, mouse positions arrive in screen (logical) pixels.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                    break;
                input.Push(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release,
                     {static_cast<float>(e.button.x),
                      screenHeight - static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.Move({static_cast<float>(e.motion.x),
                            screenHeight - static_cast<float>(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // The first finger is the primary pointer; touch positions are 0..1 of the window.
                if (e.type == SDL_FINGERDOWN && touchFinger < 0)
                    touchFinger = static_cast<int>(e.tfinger.fingerId);
                if (static_cast<int>(e.tfinger.fingerId) != touchFinger) break;
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(
                    renderer, static_cast<int>(e.tfinger.x * static_cast<float>(w)),
                    static_cast<int>(e.tfinger.y * static_cast<float>(h)), &lx, &ly);
                const Vector2 p{lx, screenHeight - ly};
                if (e.type == SDL_FINGERDOWN) input.Press(p);
                if (e.type == SDL_FINGERMOTION) input.Move(p);
                if (e.type == SDL_FINGERUP) {
                    input.Release(p);
                    touchFinger = -1;
                }
                break;
            }
            default:
                break;
        }
    }
    return true;
}

void SdlVideo::Present(const DrawList& list) {
    drawer->Draw(list);
    // A hidden hardware renderer is read back before the present, while its image is whole.
    if (window && offscreen)
        SDL_RenderReadPixels(renderer, nullptr, offscreen->format->format, offscreen->pixels,
                             offscreen->pitch);
    if (window) SDL_RenderPresent(renderer);
}

bool SdlVideo::SaveScreenshot(const std::filesystem::path& file) {
    // Screenshots are the offscreen image the software renderer drew, so they are the same on
    // every machine; a window's pixels depend on its graphics driver (SdlPlatform draws a
    // window's frame offscreen again).
    if (!offscreen) {
        Log::Error(Str("cannot write the screenshot '", file.string(),
                       "': a window has no offscreen image"));
        return false;
    }
    SDL_RenderFlush(renderer);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // ARGB8888 is B, G, R, A in memory.
    std::string why;
    const bool ok = WritePng(file, offscreen->w, offscreen->h, offscreen->pitch, offscreen->pixels,
                             PixelOrder::Bgra, why);
    if (!ok) Log::Error(Str("cannot write the screenshot '", file.string(), "': ", why));
    return ok;
}

void SdlVideo::WaitForEvents(double seconds) {
    if (options.headless) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

bool SdlVideo::OpenUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning(Str("cannot open the address: ", SDL_GetError()));
    return false;
}

int SdlVideo::RefreshRate() const {
    if (!window || options.headless) return 0;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

Vector2 SdlVideo::ScreenToWindow(Vector2 screen) const {
    // The letterbox the renderer's logical size makes: the screen scaled to fit, centred.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const float lw = static_cast<float>(options.screenWidth),
                lh = static_cast<float>(options.screenHeight);
    float scale = 0, x = 0, y = 0;
    if (lw / lh > static_cast<float>(w) / static_cast<float>(h)) {
        scale = static_cast<float>(w) / lw;
        y = std::floor((static_cast<float>(h) - std::floor(lh * scale)) / 2.0f);
    } else {
        scale = static_cast<float>(h) / lh;
        x = std::floor((static_cast<float>(w) - std::floor(lw * scale)) / 2.0f);
    }
    return {x + screen.x * scale, y + (lh - screen.y) * scale};
}

std::optional<Color> SdlVideo::PixelAt(int windowX, int windowY) const {
    if (!offscreen || windowX < 0 || windowY < 0 || windowX >= offscreen->w ||
        windowY >= offscreen->h)
        return std::nullopt;
    SDL_RenderFlush(renderer);
    const auto* row = static_cast<const Uint8*>(offscreen->pixels) + windowY * offscreen->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[windowX], offscreen->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

}  // namespace engine
