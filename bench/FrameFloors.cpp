#include "bench/FrameFloors.h"

#include "engine/assets/AssetStore.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace bench {

FrameFloors::FrameFloors(engine::World& world) : world(world) {
    engine::VideoOptions options;
    options.headless = true;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    drawn = engine::SdlVideo::Create(options, world.Assets());
    options.plainDrawing = true;
    plain = engine::SdlVideo::Create(options, world.Assets());
    world.GetService<engine::UiService>().SetTextMetrics(
        std::make_unique<engine::SdlTextMetrics>(world.Assets()));
    world.GetService<engine::Renderer>();
}

FrameFloors::~FrameFloors() = default;

void FrameFloors::Frame() {
    auto& renderer = world.GetService<engine::Renderer>();
    double draw = 0;
    paired.Figure([&] {
        world.Step(1.0f / 60.0f);
        const double start = ThreadSeconds();
        drawn->Present(renderer.Current());
        draw = ThreadSeconds() - start;
    });
    drawing += draw;
    const engine::SdlDrawer::Stats stats = drawn->LastDrawStats();
    pixels += static_cast<double>(stats.pixels);
    regions += stats.regions;
    ++frames;
    paired.Floor("plain", [&] { plain->Present(renderer.Current()); });
    paired.Floor("bandwidth", [&] { bandwidth.Copy(stats.pixels); });
}

void FrameFloors::Report(benchmark::State& state) const {
    paired.Report(state);
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["draw_ms"] = drawing * 1e3 / n;
    state.counters["px"] = pixels / n;
    state.counters["regions"] = regions / n;
    state.counters["items"] =
        static_cast<double>(world.GetService<engine::Renderer>().Current().items.size());
}

}  // namespace bench
