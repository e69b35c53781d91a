/*
 * Steps a world and presents its current draw list offscreen, timing both on the thread's CPU
 * clock. The constructor creates the video outputs and the text measuring, and Ok must hold before
 * Warm or Frame, which use the main output unchecked. Frame adds each frame's times and pixel
 * counts to running sums, which Report turns into averages, ratios and a median.
 */
#include "bench/FrameFloors.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace bench {

FrameFloors::FrameFloors(engine::World& world, bool withPlain)
    : world(world), withPlain(withPlain) {
    engine::VideoOptions options;
    options.headless = true;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    drawn = engine::SdlVideo::Create(options, world.Assets());
    options.plainDrawing = true;
    if (withPlain) plain = engine::SdlVideo::Create(options, world.Assets());
    world.GetService<engine::UiService>().SetTextMetrics(
        std::make_unique<engine::SdlTextMetrics>(world.Assets()));
    world.GetService<engine::Renderer>();
}

FrameFloors::~FrameFloors() = default;

void FrameFloors::Warm(double seconds) {
    auto& renderer = world.GetService<engine::Renderer>();
    const float step = 1.0f / 60.0f;
    // Rounds up to whole frames: 0.5 s gives 30 and 0.51 s gives 31. Zero seconds runs none, so
    // `first` stays negative and Report leaves out its counter.
    const auto frames = static_cast<long>(std::ceil(seconds / step - 1e-6));
    for (long i = 0; i < frames; ++i) {
        world.Step(step);
        const double start = ThreadSeconds();
        drawn->Present(renderer.Current());
        if (i == 0) first = ThreadSeconds() - start;
    }
    if (plain) plain->Present(renderer.Current());
}

void FrameFloors::Frame() {
    auto& renderer = world.GetService<engine::Renderer>();
    double draw = 0;
    const double start = ThreadSeconds();
    // The drawing is timed inside the figure, so a 2 ms step and a 5 ms drawing add 7 ms to the
    // frame and 5 ms to `drawing`.
    paired.Figure([&] {
        world.Step(1.0f / 60.0f);
        const double drawStart = ThreadSeconds();
        drawn->Present(renderer.Current());
        draw = ThreadSeconds() - drawStart;
    });
    frameTimes.push_back(ThreadSeconds() - start);
    drawing += draw;
    const engine::SdlDrawer::Stats stats = drawn->LastDrawStats();
    pixels += static_cast<double>(stats.pixels);
    regions += stats.regions;
    if (plain) paired.Floor("plain", [&] { plain->Present(renderer.Current()); });
    const double copyStart = ThreadSeconds();
    paired.Floor("bandwidth", [&] { bandwidth.Copy(stats.pixels); });
    // Timed again here because Paired keeps its sums private and compares them only with the whole
    // frame, not the drawing alone.
    copying += ThreadSeconds() - copyStart;
}

void FrameFloors::Report(benchmark::State& state) const {
    paired.Report(state);
    // Counts calls of Frame, while Paired divides by the state's iterations; the averages share a
    // base only with one call per iteration.
    const double n = frameTimes.empty() ? 1.0 : static_cast<double>(frameTimes.size());
    std::vector<double> sorted = frameTimes;
    std::sort(sorted.begin(), sorted.end());
    // An even count takes the upper middle: of four sorted times, the third.
    state.counters["median_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2] * 1e3;
    state.counters["draw_ms"] = drawing * 1e3 / n;
    state.counters["draw_x_bandwidth"] = copying > 0 ? drawing / copying : 0;
    state.counters["px"] = pixels / n;
    state.counters["regions"] = regions / n;
    if (first >= 0) state.counters["first_ms"] = first * 1e3;
    state.SetLabel("bandwidth floor: memcpy of px 32-bit pixels a frame");
    state.counters["items"] =
        static_cast<double>(world.GetService<engine::Renderer>().Current().items.size());
}

}  // namespace bench
