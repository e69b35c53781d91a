// Frames of the puzzle and colouring screens as the headless player runs them (stepped and drawn
// with the software renderer at 1920x1080) at their busiest: a piece dragged across the board
// over the other masked pieces, and a splash of ink bursting over a drawing being painted; each
// drawn frame beside its floors (bench/FrameFloors.h).

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "bench/FrameFloors.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlTextMetrics.h"
#include "engine/platform/sdl/SdlVideo.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"
#include "game/minigames/colouring/PaintController.h"
#include "game/minigames/puzzle/Piece.h"
#include "game/minigames/puzzle/PuzzleController.h"

namespace bench {
namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Screen {
    engine::World world;
    FrameFloors floors{world};
    engine::Input& input = world.GetService<engine::Input>();

    explicit Screen(const char* scene) {
        RegisterBenchTypes();
        world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
        world.Scenes().LoadSceneList();
        loaded = world.Scenes().LoadSceneImmediately(scene);
        for (int i = 0; i < 90; ++i) {  // past the first second: the drawing linked, caches warm
            world.Step(kStep);
            if (floors.Ok()) floors.Video().Present(world.GetService<engine::Renderer>().Current());
        }
    }
    // A measured frame, beside its floors when it is drawn.
    void Frame() {
        if (draw)
            floors.Frame();
        else
            world.Step(kStep);
    }
    bool draw = true;
    engine::Vector2 OnScreen(const engine::Transform& t) {
        return engine::Camera::Main(world)->WorldToScreenPoint(t.Position()).XY();
    }
    bool loaded = false;
};

void PuzzleDrag(benchmark::State& state, bool draw) {
    Screen screen("Puzzle");
    screen.draw = draw;
    if (!screen.floors.Ok() || !screen.loaded) return state.SkipWithError("no puzzle screen");
    auto* controller =
        screen.world.FindFirstObjectByType<Quirlo::NewClass::PuzzleMiniGame::PuzzleController>();
    const auto& piece = *controller->pieces.front();
    const engine::Vector2 from = screen.OnScreen(piece.GetTransform());
    const engine::Vector2 over = screen.OnScreen(*controller->pieces.back()->pieceTarget);
    screen.input.Press(from);
    screen.Frame();
    int i = 0;
    for (auto _ : state) {
        // Back and forth between the menu and the board, a new place every frame.
        const float a = static_cast<float>(i++ % 120) / 60.0f;
        screen.input.Move(from + (over - from) * (a < 1 ? a : 2 - a));
        screen.Frame();
    }
    if (draw) screen.floors.Report(state);
    state.counters["items"] =
        static_cast<double>(screen.world.GetService<engine::Renderer>().Current().items.size());
}
void BM_PuzzleDragFrameSoftware1080p(benchmark::State& state) {
    PuzzleDrag(state, true);
}
BENCHMARK(BM_PuzzleDragFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(240);
// The same frames without drawing: what a headless run without screenshots spends.
void BM_PuzzleDragStep(benchmark::State& state) {
    PuzzleDrag(state, false);
}
BENCHMARK(BM_PuzzleDragStep)->Unit(benchmark::kMicrosecond);

void ColouringSplash(benchmark::State& state, bool draw) {
    Screen screen("Colouring");
    screen.draw = draw;
    if (!screen.floors.Ok() || !screen.loaded) return state.SkipWithError("no colouring screen");
    auto* painter =
        screen.world.FindFirstObjectByType<Tumbalo::NewClass::ColorMiniGame::PaintController>();
    engine::SceneObject& ink = *painter->inkParticle;
    int i = 0;
    for (auto _ : state) {
        // A fresh splash every 20 frames, as quick taps would make.
        if (i++ % 20 == 0) {
            for (int k = 0; k < ink.ChildCount(); ++k)
                ink.Child(k).SetActive(false);
            ink.Child(i / 20 % (ink.ChildCount() - 1)).SetActive(true);
        }
        screen.Frame();
    }
    if (draw) screen.floors.Report(state);
    state.counters["items"] =
        static_cast<double>(screen.world.GetService<engine::Renderer>().Current().items.size());
}
void BM_ColouringSplashFrameSoftware1080p(benchmark::State& state) {
    ColouringSplash(state, true);
}
BENCHMARK(BM_ColouringSplashFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(240);
void BM_ColouringSplashStep(benchmark::State& state) {
    ColouringSplash(state, false);
}
BENCHMARK(BM_ColouringSplashStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
