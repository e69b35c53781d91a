#include "app/Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "app/InputScript.h"
#include "app/OutputFolder.h"
#include "app/SceneWatcher.h"
#include "app/Trace.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiService.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kHeadlessStep = 1.0f / 60.0f;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// CPU the whole process has used, from its exec (loading its libraries included).
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Clock::time_point& ProcessStart() {
    static Clock::time_point start = Clock::now();
    return start;
}

struct Session {
    engine::World& world;
    const Options& options;
    engine::Input& input;
    engine::Renderer& renderer;
    std::unique_ptr<engine::Platform> platform;
    std::optional<InputReplay> replay;
    std::unique_ptr<Trace> trace;
    std::unique_ptr<SceneWatcher> watcher;
    int shots = 0;
    bool shotFailed = false;
    bool presented = false;
    long shown = 0;         // frames that changed what the screen shows
    double lastShown = -1;  // the game time of the last of them

    ~Session() {
        // The opener calls into the platform, which goes with the session.
        world.GetService<engine::Device>().SetUrlOpener(nullptr);
    }

    void Present() {
        if (platform->Present(renderer.Current())) {
            ++shown;
            lastShown = world.GetTime().time;
        }
        if (!presented && trace)
            trace->Write("first_frame", "seconds_since_start",
                         std::to_string(Seconds(Clock::now() - ProcessStart())), "cpu_seconds",
                         std::to_string(CpuSeconds()));
        presented = true;
    }

    // Into --screenshots, or (the screenshot key in a window without it) ./screenshots.
    void TakeScreenshot() {
        if (!platform) return;
        char name[64];
        std::snprintf(name, sizeof name, "shot-%04d-t%07.2f.png", shots++, world.GetTime().time);
        const std::filesystem::path file =
            std::filesystem::path(options.screenshotsDir.empty() ? "screenshots"
                                                                 : options.screenshotsDir) /
            name;
        if (platform->SaveScreenshot(file)) {
            if (trace) trace->Screenshot(file);
        } else if (!shotFailed) {
            // The folder took a file at start; once it stops (a full disk), the rest is lost.
            shotFailed = true;
            world.GetDiagnostics().Add({file.string(), "", "", "",
                                        "cannot write the screenshot; later ones are lost too"});
        }
    }

    int RunHeadless() {
        const double seconds = options.seconds.value_or(10.0);
        const auto frames = static_cast<long>(std::ceil(seconds / kHeadlessStep - 1e-6));
        double nextShot = 0.0;
        const double started = platform->Now();
        for (long frame = 0; frame < frames; ++frame) {
            if (replay) replay->Feed(input, world.GetTime().time);
            world.Step(kHeadlessStep);
            if (watcher) {
                // A watched run plays in real time, so that an edit lands while it plays.
                const double ahead = (frame + 1) * kHeadlessStep - (platform->Now() - started);
                if (ahead > 0) platform->Sleep(ahead);
                watcher->Poll(platform->Now());
            }
            if (!options.screenshotsDir.empty() && world.GetTime().time + 1e-6 >= nextShot) {
                Present();
                TakeScreenshot();
                nextShot += options.every;
            }
        }
        return 0;
    }

    // The live loop's state between frames.
    double framePeriod = 1.0 / 60.0;
    double previous = 0;
    double nextShot = 0;
    bool first = true;
    bool slept = false;

    // A browser's loop goes on after this returns, holding the session until the page closes.
    static int RunWindow(const std::shared_ptr<Session>& session) {
        engine::Platform& platform = *session->platform;
        const double refresh = platform.RefreshRate() > 0 ? platform.RefreshRate() : 60.0;
        session->framePeriod = 1.0 / refresh;
        session->previous = platform.Now();
        platform.RunFrames([session] { return session->LiveFrame(); });
        return 0;
    }

    // One frame of a live run: input, a step, a draw when something changed. Returns how long
    // the loop may wait for input before the next frame (0: the display's next frame), or a
    // negative number when the run is over.
    double LiveFrame() {
        if (!platform->PumpEvents(world)) return Finish();
        const double frameStart = platform->Now();
        if (replay) replay->Feed(input, world.GetTime().time);
        const double elapsed = frameStart - previous;
        previous = frameStart;
        // After an idle sleep the whole slept time passes at once; otherwise a stall of the
        // machine is capped so that a wait does not pass in one frame.
        if (slept)
            world.Step(static_cast<float>(elapsed));
        else
            world.StepLive(elapsed);
        if (options.seconds && world.GetTime().time >= *options.seconds) return Finish();
        if (watcher) watcher->Poll(platform->Now());

        const bool draw = first || renderer.Changed() || platform->NeedsRedraw();
        first = false;
        if (draw) Present();
        // Every T seconds of game time with --screenshots, and at each press of the key.
        const bool asked = platform->TakeScreenshotRequest();
        const double now = world.GetTime().time + 1e-6;
        const bool due = !options.screenshotsDir.empty() && now >= nextShot;
        // Past the times a slow frame skipped, in one step (a tiny --every must not spin here).
        if (due) nextShot += options.every * (std::floor((now - nextShot) / options.every) + 1);
        if (asked || due) TakeScreenshot();

        double idle = world.SecondsUntilNextDue();
        if (!options.screenshotsDir.empty())
            idle = std::min(idle, std::max(0.0, nextShot - world.GetTime().time));
        if (replay) idle = std::min(idle, replay->SecondsToNext(world.GetTime().time));
        if (input.HasQueuedEvents()) idle = 0;
        if (watcher) idle = std::min(idle, watcher->SecondsToNextPoll(platform->Now()));
        if (options.seconds) idle = std::min(idle, *options.seconds - world.GetTime().time);
        slept = !draw && idle > framePeriod;
        return slept ? std::min(idle, 5.0) : 0.0;
    }

    // The end of a live run: how many frames it showed, for the still-screen figures.
    double Finish() {
        if (trace)
            trace->Write("frames_shown",
                         {{"count", static_cast<double>(shown)}, {"last_time", lastShown}});
        return -1;
    }
};

}  // namespace

void MarkProcessStart() {
    ProcessStart() = Clock::now();
}

int RunGame(engine::World& world, const Options& options) {
    if (!world.Scenes().LoadSceneList(options.sceneList)) return 1;
    const auto& list = world.Scenes().SceneList();
    const std::string first = !options.scene.empty() ? options.scene
                              : list.empty()         ? std::string()
                                                     : list.front().name;
    if (first.empty()) {
        std::fprintf(stderr, "tumbalo: the scene list is empty\n");
        return 1;
    }

    const std::shared_ptr<Session> owner(
        new Session{world, options, world.GetService<engine::Input>(),
                    world.GetService<engine::Renderer>(), nullptr, std::nullopt, nullptr, nullptr});
    Session& session = *owner;
    if (!options.inputFile.empty()) {
        std::string error;
        auto actions = ReadInputScript(options.inputFile, world.GetScreen().height, error);
        if (!actions) {
            std::fprintf(stderr, "tumbalo: %s\n", error.c_str());
            return 2;
        }
        session.replay.emplace(std::move(*actions));
    }
    // Without a file the trace still keeps its last lines for a crash report.
    session.trace = std::make_unique<Trace>(options.traceFile, world, ProcessStart());
    if (!session.trace->ok()) {
        std::fprintf(stderr, "tumbalo: cannot write the trace '%s'\n", options.traceFile.c_str());
        return 2;
    }
    if (!options.screenshotsDir.empty()) {
        if (const std::string why = PrepareOutputFolder(options.screenshotsDir); !why.empty()) {
            std::fprintf(stderr, "tumbalo: cannot write screenshots into '%s': %s\n",
                         options.screenshotsDir.c_str(), why.c_str());
            return 2;
        }
    }
    if (options.watch) session.watcher = std::make_unique<SceneWatcher>(world, *session.trace);

    if (!options.lang.empty())
        world.GetService<engine::Device>().SetLanguageOverride(
            options.lang == "es" ? engine::SystemLanguage::Spanish
                                 : engine::SystemLanguage::English);
    auto& audio = world.GetService<engine::AudioService>();
    engine::VideoOptions video;
    video.headless = options.headless;
    video.renderer = options.renderer;
    video.fullscreen = options.fullscreen;
    video.screenWidth = world.GetScreen().width;
    video.screenHeight = world.GetScreen().height;
    video.windowWidth =
        options.windowGiven || !options.headless ? options.windowWidth : video.screenWidth;
    video.windowHeight =
        options.windowGiven || !options.headless ? options.windowHeight : video.screenHeight;
    session.platform = engine::CreatePlatform(video, world.Assets());
    bool headless = options.headless;
    if (!session.platform && !headless) {
        std::fprintf(stderr, "tumbalo: no window could be opened; running headless\n");
        headless = true;
        video.headless = true;
        video.windowWidth = video.screenWidth;
        video.windowHeight = video.screenHeight;
        session.platform = engine::CreatePlatform(video, world.Assets());
    }
    if (!session.platform) {
        std::fprintf(stderr, "tumbalo: cannot draw at all\n");
        return 1;
    }

    // Layout measures text with the font the backend draws it with.
    world.GetService<engine::UiService>().SetTextMetrics(session.platform->MakeTextMetrics());
    // A window plays sound on the device; a headless run keeps the silent mixer, whose clock
    // makes every sound last exactly as long as it would.
    if (!headless)
        if (auto mixer = session.platform->OpenMixer(); mixer) audio.SetMixer(std::move(mixer));
    // The rating link and the like leave the game through the system's browser; a headless run
    // never launches one, it only records the address.
    std::function<void(const std::string&)> record;
    if (Trace* trace = session.trace.get())
        record = trace->Guarded([trace](const std::string& url) { trace->UrlOpened(url); });
    engine::Platform& platform = *session.platform;
    world.GetService<engine::Device>().SetUrlOpener(
        [record, headless, &platform](const std::string& address) {
            if (record) record(address);
            if (!headless) platform.OpenUrl(address);
        });
    if (!world.Scenes().LoadSceneImmediately(first)) return 1;
    return headless ? session.RunHeadless() : Session::RunWindow(owner);
}

}  // namespace app
