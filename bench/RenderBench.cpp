// The world draw source: building a frame's draw list from sprites, masks, groups and particles.

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

// `range(0)` jigsaw-like pieces, each a sorting group with a mask, a masked picture copy and an
// outline, spread over the screen, plus one splash of 100 particles: one draw list per iteration.
void BM_BuildWorldDrawList(benchmark::State& state) {
    RegisterBenchTypes();
    engine::Sprite picture;
    picture.width = picture.height = 100;
    engine::World world;
    world.CreateObject("Camera").AddComponent<engine::Camera>().GetTransform().SetPosition(
        {0, 0, -10});
    const auto pieces = static_cast<int>(state.range(0));
    for (int i = 0; i < pieces; ++i) {
        auto& piece = world.CreateObject("Piece");
        piece.GetTransform().SetPosition(
            {static_cast<float>(i % 16) - 8.0f, static_cast<float>(i / 16 % 10) - 5.0f, 0});
        piece.AddComponent<engine::SortingGroup>().sortingOrder = i % 7;
        piece.AddComponent<engine::SpriteMask>().SetSprite(&picture);
        auto& outline = piece.AddComponent<engine::SpriteRenderer>();
        outline.SetSprite(&picture);
        outline.sortingOrder = 1;
        auto& copy = world.CreateObject("Copy", &piece).AddComponent<engine::SpriteRenderer>();
        copy.SetSprite(&picture);
        copy.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    auto& splashObject = world.CreateObject("Splash");
    splashObject.SetActive(false);
    auto& splash = splashObject.AddComponent<engine::ParticleSystem>();
    splash.burstCount = 100;
    splashObject.SetActive(true);
    auto& renderer = world.GetService<engine::Renderer>();
    for (auto _ : state) {
        renderer.Build();
        benchmark::DoNotOptimize(renderer.Current().items.data());
    }
    state.counters["items"] = static_cast<double>(renderer.Current().items.size());
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(renderer.Current().items.size()) *
                               static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildWorldDrawList)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
