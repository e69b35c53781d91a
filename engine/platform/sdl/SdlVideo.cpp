#include "engine/platform/sdl/SdlVideo.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/assets/Png.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlainDrawer.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// OpenGL drawn by the processor (a virtual display, a machine without a driver) makes every
// copy cost what a copy by hand costs, and showing a frame costs a copy of the whole window.
bool OpenGlInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, software)) return true;
    return false;
}

// Without a graphics device OpenGL can only run on the processor: no need to start it to see
// (starting it costs a good part of start-up). Linux names its devices under /dev.
bool NoGraphicsDevice() {
#if defined(__linux__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0 ||
            entry.path().filename().string().rfind("card", 0) == 0)
            return false;
    return !std::filesystem::exists("/dev/nvidia0", error);
#else
    return false;
#endif
}

}  // namespace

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
        // The hint is process-wide: a window opened earlier in this process set it to linear,
        // and headless pictures are scaled nearest.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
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
        OpenWindowRenderer();
    }
    if (!renderer) {
        Log::Error(Str("no renderer: ", SDL_GetError()));
        return false;
    }
    if (options.plainDrawing) {
        SDL_RenderSetLogicalSize(renderer, options.screenWidth, options.screenHeight);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        plain = std::make_unique<SdlPlainDrawer>(renderer, assets, options.screenWidth,
                                                 options.screenHeight);
        return true;
    }
    MakeDrawer();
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

void SdlVideo::MakeDrawer() {
    // SDL's software renderer keeps its target in memory, where plain copies are done directly.
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    drawer = std::make_unique<SdlDrawer>(renderer, assets, options.screenWidth,
                                         options.screenHeight, software);
    FitCanvas();
}

bool SdlVideo::OpenWindowRenderer() {
    const bool choose = SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !options.plainDrawing;
    // The software renderer on the window's own pixels, sent to the display by shared memory,
    // shows a change by sending only the rectangles that changed.
    auto software = [this] {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    };
    if (choose && NoGraphicsDevice()) {
        software();
    } else {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer && choose && OpenGlInSoftware(renderer)) {
            SDL_DestroyRenderer(renderer);
            software();
        }
    }
    if (!renderer) {
        Log::Warning(Str("no hardware renderer (", SDL_GetError(), "); drawing in software"));
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info;
    windowPixels = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                   (info.flags & SDL_RENDERER_SOFTWARE);
    return renderer != nullptr;
}

// The canvas has the window's pixels: pictures are scaled once to their size there.
void SdlVideo::FitCanvas() {
    if (!drawer) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (window && !windowPixels) {
        int cw = 0, ch = 0;
        if (canvas) SDL_QueryTexture(canvas, nullptr, nullptr, &cw, &ch);
        if (!canvas || cw != w || ch != h) {
            if (canvas) SDL_DestroyTexture(canvas);
            canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       w, h);
            if (canvas) SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
        }
    }
    drawer->SetCanvasSize(w, h);
    // The software renderer's target in memory, written straight into where its layout allows.
    SDL_Surface* pixels = !software   ? nullptr
                          : offscreen ? offscreen
                                      : SDL_GetWindowSurface(window);
    const bool layout =
        pixels && pixels->format->BytesPerPixel == 4 && pixels->format->Rmask == 0x00ff0000u &&
        pixels->format->Gmask == 0x0000ff00u && pixels->format->Bmask == 0x000000ffu;
    drawer->SetCanvasPixels(layout ? pixels : nullptr);
    exposed = true;
}

SdlVideo::~SdlVideo() {
    drawer.reset();  // textures go before their renderer
    plain.reset();
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (offscreen) SDL_FreeSurface(offscreen);
    if (window) SDL_DestroyWindow(window);
    if (subsystemsOpen) SDL_QuitSubSystem(subsystems);
}

bool SdlVideo::PumpEvents(World& world) {
    if (options.headless) return true;
    Input& input = world.GetService<Input>();
    // Mouse positions arrive in window points: to pixels, then to the screen.
    auto toScreen = [this](float x, float y) {
        if (plain) return Vector2{x, static_cast<float>(options.screenHeight) - y};
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        const float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
        return WindowToScreen({x * sx, y * sy});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    FitCanvas();
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    ShowAgain();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // Render targets (the canvas, pictures made at their size) lost their pixels.
                if (drawer) MakeDrawer();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat) screenshotKey = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // With the plain drawer's logical size, mouse positions arrive in screen pixels.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID)
                    break;
                input.Push(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Press : PointerAction::Release,
                     toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.Move(
                    toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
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
                Vector2 p;
                if (plain) {
                    float lx = 0, ly = 0;
                    SDL_RenderWindowToLogical(
                        renderer, static_cast<int>(e.tfinger.x * static_cast<float>(w)),
                        static_cast<int>(e.tfinger.y * static_cast<float>(h)), &lx, &ly);
                    p = toScreen(lx, ly);
                } else {
                    p = toScreen(e.tfinger.x * static_cast<float>(w),
                                 e.tfinger.y * static_cast<float>(h));
                }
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

bool SdlVideo::Present(const DrawList& list) {
    if (plain) {
        plain->Draw(list);
        ReadBack();
        if (window) SDL_RenderPresent(renderer);
        ++presents;
        return true;
    }
    if (window && !windowPixels) {
        // Without a canvas (no render targets) the whole frame is drawn each time.
        if (canvas)
            SDL_SetRenderTarget(renderer, canvas);
        else
            drawer->Invalidate();
        const bool changed = !drawer->Draw(list).empty();
        if (changed) ReadBack();
        if (canvas) SDL_SetRenderTarget(renderer, nullptr);
        if (!changed && !exposed) return false;
        if (canvas) SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    } else {
        const std::vector<PixelRect>& drawn = drawer->Draw(list);
        if (drawn.empty() && !(window && exposed)) return false;
        SDL_RenderFlush(renderer);
        if (window && exposed) {
            SDL_UpdateWindowSurface(window);
        } else if (window) {
            std::vector<SDL_Rect> rects;
            rects.reserve(drawn.size());
            for (const PixelRect& r : drawn)
                rects.push_back({r.x, r.y, r.w, r.h});
            SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
        }
    }
    exposed = false;
    ++presents;
    return true;
}

// A hidden hardware renderer is read back into the offscreen image (screenshots, tests) while
// its image is whole: its canvas, or the frame before it is presented.
void SdlVideo::ReadBack() {
    if (window && offscreen)
        SDL_RenderReadPixels(renderer, nullptr, offscreen->format->format, offscreen->pixels,
                             offscreen->pitch);
}

// The window lost what it showed (uncovered): the canvas still holds it, shown again at once
// even when nothing is to be drawn.
void SdlVideo::ShowAgain() {
    exposed = true;
    if (!drawer || !window) return;
    if (windowPixels) {
        SDL_RenderFlush(renderer);
        SDL_UpdateWindowSurface(window);
    } else if (canvas) {
        SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    } else {
        return;  // drawn whole at the next present
    }
    exposed = false;
}

void SdlVideo::Invalidate() {
    if (drawer) drawer->Invalidate();
    exposed = true;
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
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    float scale = 1;
    const PixelRect area =
        SdlDrawer::Letterbox(w, h, options.screenWidth, options.screenHeight, scale);
    const float lh = static_cast<float>(options.screenHeight);
    return {static_cast<float>(area.x) + screen.x * scale,
            static_cast<float>(area.y) + (lh - screen.y) * scale};
}

Vector2 SdlVideo::WindowToScreen(Vector2 pixel) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    float scale = 1;
    const PixelRect area =
        SdlDrawer::Letterbox(w, h, options.screenWidth, options.screenHeight, scale);
    const float lh = static_cast<float>(options.screenHeight);
    return {(pixel.x - static_cast<float>(area.x)) / scale,
            lh - (pixel.y - static_cast<float>(area.y)) / scale};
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

std::vector<std::uint32_t> SdlVideo::Pixels() const {
    if (!offscreen) return {};
    SDL_RenderFlush(renderer);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(offscreen->w) *
                                      static_cast<std::size_t>(offscreen->h));
    for (int y = 0; y < offscreen->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * offscreen->w,
                    static_cast<const Uint8*>(offscreen->pixels) + y * offscreen->pitch,
                    static_cast<std::size_t>(offscreen->w) * 4);
    return pixels;
}

SdlDrawer::Stats SdlVideo::LastDrawStats() const {
    return drawer ? drawer->LastStats() : SdlDrawer::Stats{};
}

}  // namespace engine
