/*
 * Drives the game from the page's callbacks: input handlers, animation frames and a timer. Pointer
 * events are mapped to screen points as they arrive and queue in `pending` until PumpEvents hands
 * them to the world's Input. The frame function's return value picks the next step: another frame,
 * a timed wait or the end. Wake cuts a wait short, while `framePending` and `timer` record what
 * has already been asked for. Open must succeed before Present, since it makes the WebGL context,
 * the canvas size and the drawer.
 */
#include "engine/platform/web/WebPlatform.h"

#include <cmath>

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/web/WebBridge.h"
#include "engine/platform/web/WebDrawer.h"
#include "engine/platform/web/WebMixer.h"
#include "engine/platform/web/WebTextMetrics.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
constexpr const char* kCanvas = "#canvas";
}

// The page's input handlers. Touch is the primary pointer: the first finger down leads until
// it lifts, as on the desktop; handled touches are kept from the browser (no scrolling, no
// zoom, no mouse events made up from them).
struct WebInput {
    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto* p = static_cast<WebPlatform*>(data);
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            // A negative `touch` means no finger leads. If finger 0 leads and finger 1 lands,
            // finger 1 is ignored, and it stays ignored after finger 0 lifts, because only a new
            // touch start can take the lead.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART && p->touch < 0) p->touch = t.identifier;
            if (t.identifier != p->touch) continue;
            const double x = static_cast<double>(t.targetX), y = static_cast<double>(t.targetY);
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                p->PointerAt(PointerAction::Press, x, y);
            } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                p->PointerAt(PointerAction::Move, x, y);
            } else {
                // A cancelled touch comes here as well as a lifted one, so a press taken over by
                // the browser still gets its release.
                p->PointerAt(PointerAction::Release, x, y);
                p->touch = -1;
            }
        }
        return EM_TRUE;
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto* p = static_cast<WebPlatform*>(data);
        const double x = static_cast<double>(e->targetX), y = static_cast<double>(e->targetY);
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            p->PointerAt(PointerAction::Move, x, y);
            return EM_FALSE;
        }
        if (e->button != 0) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !p->mouseDown) {
            p->mouseDown = true;
            p->PointerAt(PointerAction::Press, x, y);
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && p->mouseDown) {
            // Mouse-ups are heard on the whole window, so `mouseDown` filters out those whose
            // press did not begin on the canvas.
            p->mouseDown = false;
            p->PointerAt(PointerAction::Release, x, y);
        }
        return EM_TRUE;
    }

    static EM_BOOL Resize(int, const EmscriptenUiEvent*, void* data) {
        // Only gets a frame going; FitCanvas reads the new size in PumpEvents.
        static_cast<WebPlatform*>(data)->Wake();
        return EM_FALSE;
    }

    static EM_BOOL Visible(int, const EmscriptenVisibilityChangeEvent*, void* data) {
        // Called when the page is hidden as well as when it is shown; both wake the loop.
        static_cast<WebPlatform*>(data)->Wake();
        return EM_FALSE;
    }
};

std::unique_ptr<Platform> CreatePlatform(const VideoOptions& options, const AssetStore& assets) {
    return WebPlatform::Create(options, assets);
}

std::unique_ptr<WebPlatform> WebPlatform::Create(const VideoOptions& options,
                                                 const AssetStore& assets) {
    std::unique_ptr<WebPlatform> platform(new WebPlatform(options, assets));
    // On failure the destructor cleans up after a half-opened platform, so it must cope with a
    // missing drawer and a context that is zero or negative.
    if (!platform->Open()) return nullptr;
    return platform;
}

WebPlatform::WebPlatform(const VideoOptions& options, const AssetStore& assets)
    : options(options), assets(assets) {}

bool WebPlatform::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;  // an opaque canvas: the page behind never shows through
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // The browser may drop the buffer's contents once they are shown, so a frame cannot build on
    // the one before it.
    attributes.preserveDrawingBuffer = EM_FALSE;
    context = static_cast<int>(emscripten_webgl_create_context(kCanvas, &attributes));
    if (context <= 0) {
        Log::Error(Str("no WebGL2 on this page (", context, "): the game cannot draw"));
        return false;
    }
    // The drawer's constructor already makes GL calls (WebText asks for the largest texture size),
    // so the context has to be current first.
    emscripten_webgl_make_context_current(context);
    FitCanvas();
    drawer = std::make_unique<WebDrawer>(assets, options.screenWidth, options.screenHeight);

    // The handlers get `this` as a bare pointer, so the platform must stay at one address until
    // its destructor removes them.
    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, &WebInput::Touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, &WebInput::Touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, &WebInput::Touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, &WebInput::Touch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, &WebInput::Mouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_FALSE, &WebInput::Mouse);
    // A press that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    &WebInput::Mouse);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                   &WebInput::Resize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebInput::Visible);
    return true;
}

WebPlatform::~WebPlatform() {
    // Removes every handler registered through this API in the program, not just the ones set in
    // Open.
    emscripten_html5_remove_all_event_listeners();
    if (timer) emscripten_clear_timeout(timer);
    drawer.reset();  // its textures go before the context
    if (context > 0) emscripten_webgl_destroy_context(context);
}

// The canvas's drawing buffer follows its size on the page at the display's pixel density, so
// the screen is drawn sharp; a change loses what was drawn.
void WebPlatform::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    tumbalo_canvas_css_size(&cssWidth, &cssHeight);
    pixelRatio = tumbalo_device_pixel_ratio();
    // A canvas 300 CSS pixels wide at a ratio of 1.5 gets a buffer 450 pixels wide. A collapsed
    // canvas gets 1, never 0.
    const int w = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio)));
    // Setting a canvas's size clears it even when the size is the same, so an unchanged size must
    // stop here.
    if (w == canvasWidth && h == canvasHeight) return;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    canvasWidth = w;
    canvasHeight = h;
    resized = true;
}

void WebPlatform::PointerAt(PointerAction action, double cssX, double cssY) {
    const Letterbox box =
        Letterbox::Fit(canvasWidth, canvasHeight, options.screenWidth, options.screenHeight);
    // CSS pixels become canvas pixels before the letterbox is undone: at a ratio of 2, x = 100 is
    // canvas pixel 200. The mapping uses the size from the last FitCanvas, the one the picture on
    // show was drawn for.
    pending.push_back(
        {action, box.ToScreen(static_cast<float>(cssX * pixelRatio),
                              static_cast<float>(cssY * pixelRatio), options.screenHeight)});
    Wake();
}

bool WebPlatform::PumpEvents(World& world) {
    // `frameCost` is the previous frame's, as this one is still running.
    tumbalo_page_frame(world.GetTime().time, frameCost);
    FitCanvas();
    Input& input = world.GetService<Input>();
    for (const PointerEvent& e : pending)
        input.Push(e);
    pending.clear();
    return true;
}

bool WebPlatform::Present(const DrawList& list) {
    drawer->Draw(list, canvasWidth, canvasHeight);
    // Cleared only after drawing, so NeedsRedraw stays true from the resize until a frame has
    // filled the new buffer.
    resized = false;
    return true;
}

bool WebPlatform::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error(Str("cannot write the screenshot '", file.string(),
                   "': the page's screenshots are the browser's"));
    return false;
}

std::unique_ptr<Mixer> WebPlatform::OpenMixer() {
    return WebMixer::Create(assets);
}

std::unique_ptr<TextMetrics> WebPlatform::MakeTextMetrics() {
    return std::make_unique<WebTextMetrics>(assets);
}

bool WebPlatform::OpenUrl(const std::string& address) {
    return tumbalo_open_url(address.c_str()) != 0;
}

double WebPlatform::Now() const {
    return emscripten_get_now() / 1000.0;
}

// ---- Frame loop ------------------------------------------------------------------------------

void WebPlatform::RunFrames(const std::function<double()>& frameFunction) {
    // The page's animation frames run the game from here on.
    frame = frameFunction;
    // Returns straight after asking for the first frame. `frame` keeps a copy of the function, so
    // whatever it refers to must outlive this call.
    RequestFrame();
}

void WebPlatform::RequestFrame() {
    // However many events call Wake between two frames, only one frame is requested.
    if (framePending || !frame) return;
    framePending = true;
    emscripten_request_animation_frame(&WebPlatform::OnAnimationFrame, this);
}

// Input, a resize or a shown page ends an idle wait at once.
void WebPlatform::Wake() {
    if (timer) {
        emscripten_clear_timeout(timer);
        timer = 0;
    }
    RequestFrame();
}

int WebPlatform::OnAnimationFrame(double, void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    // Must be cleared before the RequestFrame below, which would otherwise return early and stop
    // the loop.
    p->framePending = false;
    const double start = emscripten_get_now();
    const double idle = p->frame();
    p->frameCost = (emscripten_get_now() - start) / 1000.0;
    if (idle < 0) {
        // The run is over (--seconds): the page keeps its last frame on show.
        tumbalo_page_ended();
        return EM_FALSE;
    }
    if (idle == 0) {
        p->RequestFrame();
    } else {
        // The idle time is in seconds and the timeout in milliseconds: 0.25 waits 250 ms, unless
        // Wake cancels it first.
        p->timer = emscripten_set_timeout(&WebPlatform::OnTimer, idle * 1000.0, p);
    }
    return EM_FALSE;
}

void WebPlatform::OnTimer(void* self) {
    auto* p = static_cast<WebPlatform*>(self);
    // The timeout has fired, so its id is spent; a nonzero `timer` stands for a wait still
    // running.
    p->timer = 0;
    p->RequestFrame();
}

}  // namespace engine
