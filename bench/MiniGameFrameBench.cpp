// Frames of the bubble and guess-the-sound games once they are under way: the frame's step
// alone (what a headless run costs), and the step with the software renderer drawing 1920x1080
// against its floors (bench/FrameFloors.h).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "bench/FrameFloors.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

constexpr float kStep = 1.0f / 60.0f;

struct MiniGame {
    engine::World world;
    FrameFloors floors{world};

    // The scene after `seconds` of play: for the bubbles, every bubble up and wobbling.
    MiniGame(const char* scene, double seconds) {
        RegisterBenchTypes();
        world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
        world.Scenes().LoadSceneList();
        loaded = world.Scenes().LoadSceneImmediately(scene) != nullptr;
        world.StepSeconds(seconds, kStep);
    }
    bool loaded = false;
};

void Run(benchmark::State& state, const char* scene, double warmUp, bool draw) {
    MiniGame game(scene, warmUp);
    if (!game.loaded) return state.SkipWithError("no such scene");
    if (draw && !game.floors.Ok()) return state.SkipWithError("no offscreen renderer");
    auto& renderer = game.world.GetService<engine::Renderer>();
    for (auto _ : state) {
        if (draw)
            game.floors.Frame();
        else
            game.world.Step(kStep);
    }
    if (draw) game.floors.Report(state);
    state.counters["items"] = static_cast<double>(renderer.Current().items.size());
}

void BM_BubblesStep(benchmark::State& state) {
    Run(state, "BubblesSyllables", 10.0, false);
}
BENCHMARK(BM_BubblesStep)->Unit(benchmark::kMicrosecond);

void BM_BubblesFrameSoftware1080p(benchmark::State& state) {
    Run(state, "BubblesSyllables", 10.0, true);
}
BENCHMARK(BM_BubblesFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(240);

void BM_GuessSoundStep(benchmark::State& state) {
    Run(state, "GuessSound", 5.0, false);
}
BENCHMARK(BM_GuessSoundStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
