// A headless frame of every shipped screen (the scene list, so a new screen is measured as soon
// as it is listed): three seconds of play from half a second after it loads (that half second
// drawn as the game draws it, its first drawing reported as `first_ms`), with a drag across the
// middle in the first second, each frame against its floors (bench/FrameFloors.h). One
// iteration is one frame; a repetition plays the screen again from its start.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "bench/FrameFloors.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "tests/support/SceneList.h"

namespace bench {
namespace {

constexpr int kFrames = 180;

void ScreenFrame(benchmark::State& state, const std::string& scene, bool withPlain) {
    RegisterBenchTypes();
    engine::Random::SetSeed(7);
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    FrameFloors floors(world, withPlain);
    if (!floors.Ok()) return state.SkipWithError("no offscreen renderer");
    world.Scenes().LoadSceneList();
    if (!world.Scenes().LoadSceneImmediately(scene)) return state.SkipWithError("no such scene");
    floors.Warm(0.5);
    auto& input = world.GetService<engine::Input>();
    int frame = 0;
    for (auto _ : state) {
        const engine::Vector2 hand{660.0f + 10.0f * static_cast<float>(frame), 500};
        if (frame == 0) input.Press(hand);
        if (frame > 0 && frame < 60) input.Move(hand);
        if (frame == 60) input.Release(hand);
        floors.Frame();
        ++frame;
    }
    floors.Report(state);
}

const bool registered = [] {
    for (const std::string& scene : test::ListedScenes())
        benchmark::RegisterBenchmark(
            ("BM_ScreenFrameSoftware1080p/" + scene).c_str(),
            [scene](benchmark::State& state) { ScreenFrame(state, scene, true); })
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    // The same frames back to back, as the game draws them: against the bandwidth floor only.
    for (const std::string& scene : test::ListedScenes())
        benchmark::RegisterBenchmark(
            ("BM_ScreenFrameSoftware1080pBackToBack/" + scene).c_str(),
            [scene](benchmark::State& state) { ScreenFrame(state, scene, false); })
            ->Iterations(kFrames)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace bench
