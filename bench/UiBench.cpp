// UI: the render step of a busy screen (canvas scaler, layout checks, tints, draw list) and the
// pointer's raycast, on a canvas of 100 tiles (image, label, button) in a grid.

#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

namespace bench {
namespace {

engine::GridLayoutGroup& BuildTiles(engine::World& world, int count) {
    engine::SceneObject& root = world.CreateObject("Canvas", nullptr, true);
    root.AddComponent<engine::Canvas>();
    engine::SceneObject& panel = world.CreateObject("Grid", &root, true);
    panel.GetRectTransform()->SetSizeDelta({1800, 1000});
    auto& grid = panel.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {160, 90};
    grid.spacing = {10, 10};
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& tile = world.CreateObject("Tile", &panel, true);
        tile.AddComponent<engine::Image>();
        tile.AddComponent<engine::Button>();
        engine::SceneObject& label = world.CreateObject("Label", &tile, true);
        label.AddComponent<engine::Text>().text = "<#c80c5c><size= 90>a</color></size>beja";
    }
    return grid;
}

// Nothing changes between frames: the layout only checks its inputs.
void BM_UiRenderStepOf100Tiles(benchmark::State& state) {
    engine::World world;
    BuildTiles(world, static_cast<int>(state.range(0)));
    auto& renderer = world.GetService<engine::Renderer>();
    renderer.Build();
    for (auto _ : state)
        renderer.Build();
    benchmark::DoNotOptimize(renderer.Current().items.size());
}
BENCHMARK(BM_UiRenderStepOf100Tiles)->Arg(100)->Unit(benchmark::kMicrosecond);

// The grid's spacing changes every frame: every tile is placed again.
void BM_UiRenderStepRelayout100Tiles(benchmark::State& state) {
    engine::World world;
    auto& grid = BuildTiles(world, static_cast<int>(state.range(0)));
    auto& renderer = world.GetService<engine::Renderer>();
    float spacing = 10;
    for (auto _ : state) {
        spacing = spacing == 10 ? 12 : 10;
        grid.spacing = {spacing, spacing};
        renderer.Build();
    }
    benchmark::DoNotOptimize(renderer.Current().items.size());
}
BENCHMARK(BM_UiRenderStepRelayout100Tiles)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastOver100Tiles(benchmark::State& state) {
    engine::World world;
    BuildTiles(world, static_cast<int>(state.range(0)));
    auto& ui = world.GetService<engine::UiService>();
    world.GetService<engine::Renderer>().Build();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui.Raycast({960, 540}).graphic);
}
BENCHMARK(BM_UiRaycastOver100Tiles)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
