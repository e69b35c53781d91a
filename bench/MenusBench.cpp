// Loading the menus' shipped scenes as a run reaches them: each after the one before, so the
// scene's copy of the long-lived Game goes at once, with the frames that create the screens it
// asks for from templates. The first iteration also reads the pictures and sounds from disk.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

void LoadMenu(benchmark::State& state, const std::string& scene) {
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    if (!world.Scenes().LoadSceneList()) return state.SkipWithError("no scene list");
    for (auto _ : state) {
        if (!world.Scenes().LoadSceneImmediately(scene)) return state.SkipWithError("no scene");
        // Screens made from templates are created on the next frames.
        for (int frame = 0; frame < 3; ++frame)
            world.Step(1.0f / 60.0f);
    }
    if (!world.GetDiagnostics().Empty()) state.SkipWithError("the scene had diagnostics");
}

void BM_LoadPlayMenu(benchmark::State& state) {
    LoadMenu(state, "PlayMenu");
}
void BM_LoadMainMenu(benchmark::State& state) {
    LoadMenu(state, "MainMenu");
}
BENCHMARK(BM_LoadPlayMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
