// The older quiz: loading its scene (its controller holds all its content in its own fields),
// dealing a question, and its frames once a question is on screen, the step alone and with the
// software renderer drawing 1920x1080 (its stars scroll and its planets glide on every frame),
// beside its floors.

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "bench/FrameFloors.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/legacy/Game.h"

namespace bench {
namespace {

constexpr float kStep = 1.0f / 60.0f;

void BM_LoadClassicQuiz(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    if (!world.Scenes().LoadSceneList()) return state.SkipWithError("no scene list");
    for (auto _ : state) {
        if (!world.Scenes().LoadSceneImmediately("ClassicQuiz"))
            return state.SkipWithError("no scene");
        world.Step(kStep);
    }
    if (!world.GetDiagnostics().Empty()) state.SkipWithError("the scene had diagnostics");
}
BENCHMARK(BM_LoadClassicQuiz)->Unit(benchmark::kMillisecond);

// The quiz on a numbers question, its tiles in and its title said.
struct Question {
    engine::World world;
    std::unique_ptr<FrameFloors> floors;
    Tumbalo::OldClass::Game* quiz = nullptr;

    Question() {
        RegisterBenchTypes();
        world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
        floors = std::make_unique<FrameFloors>(world);
        world.Scenes().LoadSceneList();
        if (!world.Scenes().LoadSceneImmediately("ClassicQuiz")) return;
        world.StepSeconds(3.5, kStep);
        world.GetService<engine::Input>().Tap({960, 1080 - 480});  // the numbers card
        world.StepSeconds(6.0, kStep);
        Tumbalo::OldClass::Game* game = Tumbalo::OldClass::Game::instance.Get();
        if (game && game->gameState == Tumbalo::OldClass::GameState::MiniGame) quiz = game;
    }
};

void BM_ClassicQuizDeal(benchmark::State& state) {
    Question q;
    if (!q.quiz) return state.SkipWithError("no question on screen");
    for (auto _ : state)
        q.quiz->ChangeLanguageResetMiniGame();
}
BENCHMARK(BM_ClassicQuizDeal)->Unit(benchmark::kMicrosecond);

void Frames(benchmark::State& state, bool draw) {
    Question q;
    if (!q.quiz) return state.SkipWithError("no question on screen");
    if (draw && !q.floors->Ok()) return state.SkipWithError("no offscreen renderer");
    for (auto _ : state) {
        if (draw)
            q.floors->Frame();
        else
            q.world.Step(kStep);
    }
    if (draw)
        q.floors->Report(state);
    else
        state.counters["items"] =
            static_cast<double>(q.world.GetService<engine::Renderer>().Current().items.size());
}

void BM_ClassicQuizStep(benchmark::State& state) {
    Frames(state, false);
}
BENCHMARK(BM_ClassicQuizStep)->Unit(benchmark::kMicrosecond);

void BM_ClassicQuizFrameSoftware1080p(benchmark::State& state) {
    Frames(state, true);
}
BENCHMARK(BM_ClassicQuizFrameSoftware1080p)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
