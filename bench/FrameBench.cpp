// Whole frames as a player's machine runs them: the showcase stepped and drawn with the
// software renderer at 1920x1080, a frame of 2,000 sprites, and the counting game's busiest
// moments (a drag held, a celebration), each against its floors (bench/FrameFloors.h).

#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "bench/FrameFloors.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/minigames/drag_drop/ACounter.h"
#include "game/minigames/drag_drop/SceneObject.h"
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"

namespace bench {
namespace {

struct Frame {
    engine::World world;
    FrameFloors floors{world};

    Frame() {
        RegisterBenchTypes();
        world.Assets().SetSearchPaths({TUMBALO_ASSETS_DIR, TUMBALO_PACK});
    }
    // `beforeFrame` acts as the player does before each measured frame.
    template <class F = void (*)()>
    void Run(
        benchmark::State& state, F beforeFrame = [] {}) {
        if (!floors.Ok()) return state.SkipWithError("no offscreen renderer");
        for (int i = 0; i < 5; ++i)
            world.Step(1.0f / 60.0f);  // caches warm, as after start-up
        for (auto _ : state) {
            beforeFrame();
            floors.Frame();
        }
        floors.Report(state);
    }
};

void BM_ShowcaseFrameSoftware1080p(benchmark::State& state) {
    Frame frame;
    frame.world.Scenes().LoadSceneList("scenes/demo/index.json");
    if (!frame.world.Scenes().LoadSceneImmediately("Showcase"))
        return state.SkipWithError("no showcase");
    frame.Run(state);
}
BENCHMARK(BM_ShowcaseFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(240);

void BM_TwoThousandSpritesSoftware1080p(benchmark::State& state) {
    Frame frame;
    static const char* kPictures[] = {"pictures/manzana.png", "pictures/sol.png",
                                      "pictures/gato.png",    "pictures/perro.png",
                                      "pictures/fresa.png",   "pictures/pera.png"};
    engine::Random::SetSeed(7);
    std::string objects;
    for (int i = 0; i < 2000; ++i) {
        const float x = engine::Random::Range(-9.0f, 9.0f), y = engine::Random::Range(-5.0f, 5.0f);
        const float angle = engine::Random::Range(0.0f, 360.0f),
                    scale = engine::Random::Range(0.1f, 0.4f);
        objects += std::string(i ? "," : "") + R"({ "name": "S", "transform": { "position": [)" +
                   std::to_string(x) + "," + std::to_string(y) + R"(, 0], "rotation": [0, 0, )" +
                   std::to_string(angle) + R"(], "scale": )" + std::to_string(scale) +
                   R"( }, "components": [ { "type": "SpriteRenderer", "sprite": ")" +
                   kPictures[i % 6] + R"(", "sortingOrder": )" + std::to_string(i % 10) + " } ] }";
    }
    frame.world.Scenes().LoadSceneFromText(
        "Sprites",
        R"({ "objects": [ { "name": "Camera", "transform": { "position": [0, 0, -10] },
             "components": [ { "type": "Camera", "orthographicSize": 5.4 } ] }, )" +
            objects + "] }",
        "sprites.json");
    frame.Run(state);
}
BENCHMARK(BM_TwoThousandSpritesSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(30);

// Twelve word tiles punched one after another, as touches squash them: the labels scale with
// their tiles every frame.
void BM_PunchedLabelsSoftware1080p(benchmark::State& state) {
    Frame frame;
    std::string tiles;
    static const char* kWords[] = {"abeja", "elefante", "iguana", "oveja", "unicornio", "uña"};
    for (int i = 0; i < 12; ++i)
        tiles +=
            std::string(i ? "," : "") + R"({ "name": "Tile", "rect": { "anchored": [)" +
            std::to_string(-750 + (i % 6) * 300) + "," + std::to_string(i < 6 ? 220 : -220) +
            R"(], "size": [280, 360] }, "components": [ { "type": "Image", "color": "#FFFFFF" } ],
                 "children": [ { "name": "Word", "rect": { "anchor": "stretch", "size": [-12, -8] },
                   "components": [ { "type": "Text", "text": ")" +
            kWords[i % 6] + R"(", "fontSize": 64, "alignment": "MiddleCenter",
                     "color": "#1B2A4A", "wrap": false } ] } ] })";
    frame.world.Scenes().LoadSceneFromText(
        "Tiles",
        R"({ "objects": [ { "name": "Camera", "transform": { "position": [0, 0, -10] },
             "components": [ { "type": "Camera", "orthographicSize": 5.4 } ] },
           { "name": "Canvas", "rect": {}, "components": [ { "type": "Canvas",
             "referenceResolution": [1920, 1080] } ], "children": [ )" +
            tiles + "] } ] }",
        "tiles.json");
    int step = 0;
    frame.Run(state, [&] {
        engine::SceneObject& canvas = *frame.world.FindActiveObject("Canvas");
        // A squash to 0.9 and back every quarter second, each tile a frame after the last: a
        // tween's scale, another value every frame.
        for (int i = 0; i < canvas.ChildCount(); ++i) {
            const float t = static_cast<float>(step + i) / 15.0f;
            const float s = 1.0f - 0.1f * std::abs(std::sin(3.14159265f * t));
            canvas.Child(i).GetTransform().SetLocalScale({s, s, 1});
        }
        ++step;
    });
}
BENCHMARK(BM_PunchedLabelsSoftware1080p)->Unit(benchmark::kMillisecond);

// The counting screen once its things have come in; `seconds` of game time from its start.
bool LoadCounting(Frame& frame, double seconds) {
    engine::Random::SetSeed(7);
    frame.world.Scenes().LoadSceneList();
    if (!frame.world.Scenes().LoadSceneImmediately("Counting")) return false;
    frame.world.StepSeconds(seconds, 1.0f / 60.0f);
    return true;
}

// A thing held and moved every frame, the hint still showing the way.
void BM_CountingDragFrameSoftware1080p(benchmark::State& state) {
    Frame frame;
    if (!LoadCounting(frame, 1.6)) return state.SkipWithError("no counting scene");
    namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;
    auto& input = frame.world.GetService<engine::Input>();
    // The first thing dealt, held where it stands (the standard camera: 100 pixels a unit, the
    // origin in the middle of the screen).
    engine::Vector2 from{960, 1080 - 330};
    for (dd::SceneObject* thing : frame.world.FindObjectsByType<dd::SceneObject>())
        if (thing->GetSceneObject().ActiveInHierarchy()) {
            const engine::Vector3 p = thing->GetTransform().Position();
            from = {960 + 100 * p.x, 540 + 100 * p.y};
            break;
        }
    input.Press(from);
    int step = 0;
    frame.Run(state, [&] {
        input.Move(from + engine::Vector2{300.0f * static_cast<float>(step % 120) / 120.0f, 0});
        ++step;
    });
}
BENCHMARK(BM_CountingDragFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(240);

// The stars, the confetti and the banner of a won round, for as long as the particles live.
void BM_CountingCelebrationFrameSoftware1080p(benchmark::State& state) {
    namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;
    Frame frame;
    if (!LoadCounting(frame, 1.6)) return state.SkipWithError("no counting scene");
    auto* game = frame.world.FindFirstObjectByType<dd::SetupDragDropMiniGame>();
    for (dd::ACounter* counter : frame.world.FindObjectsByType<dd::ACounter>())
        counter->SetComplete(true);
    game->CheckCounter();
    frame.world.StepSeconds(0.6, 1.0f / 60.0f);  // the last count word, then the stars
    frame.Run(state);
}
BENCHMARK(BM_CountingCelebrationFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(80);

}  // namespace
}  // namespace bench
