// The practice quiz as a child meets it: its largest scene loaded from the shipped assets and
// the baked pack, and one question dealt from the longest lists (the animals).

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "game/practice/PracticeSetupMiniGame.h"

namespace bench {
namespace {

// A fresh world each time, so every record, picture and clip header is read again.
void BM_LoadPracticeScene(benchmark::State& state) {
    RegisterBenchTypes();
    for (auto _ : state) {
        engine::World world;
        world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
        world.Scenes().LoadSceneList();
        if (!world.Scenes().LoadSceneImmediately("PracticeAlphabet"))
            return state.SkipWithError("no PracticeAlphabet scene");
        benchmark::DoNotOptimize(world.LoadedScenes().size());
    }
}
BENCHMARK(BM_LoadPracticeScene)->Unit(benchmark::kMillisecond);

void BM_DealPracticeQuestion(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    world.Scenes().LoadSceneList();
    if (!world.Scenes().LoadSceneImmediately("PracticeAnimals"))
        return state.SkipWithError("no PracticeAnimals scene");
    auto* quiz = world.FindFirstObjectByType<Tumbalo::NewClass::PracticeSetupMiniGame>();
    quiz->SetRocketInScreen(true);
    for (auto _ : state) {
        quiz->SetupPracticeGame();
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_DealPracticeQuestion)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
