// Tween updates per second with 10,000 and 100,000 running tweens: the engine's tween service
// against the tweeny library doing the same work (float tweens from 0 to 100 over the same
// 60 s, out-quad, each value stored in an array). Frames are 1 ms apart so that no tween ends
// while the benchmark runs (tweeny keeps durations in 16-bit milliseconds). A third benchmark
// moves scene objects, the service's everyday work.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenService.h"

#if TUMBALO_HAVE_TWEENY
#include <tweeny.h>
#endif

namespace bench {
namespace {

constexpr float kStep = 0.001f;
constexpr std::int32_t kStepMs = 1;
constexpr float kDuration = 60.0f;
constexpr std::uint32_t kDurationMs = 60000;

void ReportRate(benchmark::State& state, std::int64_t tweens) {
    state.counters["tween_updates_per_s"] =
        benchmark::Counter(static_cast<double>(tweens) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_TweenServiceFloats(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    auto& guard = world.CreateObject("Values");
    auto& tweens = world.GetService<engine::TweenService>();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* slot = &values[i];
        tweens.To<float>(
            guard, [slot] { return *slot; }, [slot](float v) { *slot = v; }, 100.0f, kDuration);
    }
    for (auto _ : state) {
        tweens.Advance(kStep);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    if (tweens.PlayingCount() != static_cast<int>(count)) state.SkipWithError("tweens ended early");
    ReportRate(state, state.range(0));
}
BENCHMARK(BM_TweenServiceFloats)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

#if TUMBALO_HAVE_TWEENY
void BM_TweenyFloats(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        tweens.push_back(
            tweeny::from(0.0f).to(100.0f).during(kDurationMs).via(tweeny::easing::quadraticOut));
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i)
            values[i] = tweens[i].step(kStepMs);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    if (tweens.front().progress() >= 1.0f) state.SkipWithError("tweens ended early");
    ReportRate(state, state.range(0));
}
BENCHMARK(BM_TweenyFloats)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
#endif

// Local moves of scene objects (each under its own guard, as the game's moves are).
void BM_TweenServiceLocalMoves(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    auto& tweens = world.GetService<engine::TweenService>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& object = world.CreateObject("Mover");
        tweens.LocalMove(object.GetTransform(), {100, 50, 0}, kDuration);
    }
    for (auto _ : state)
        tweens.Advance(kStep);
    if (tweens.PlayingCount() != count) state.SkipWithError("tweens ended early");
    ReportRate(state, state.range(0));
}
BENCHMARK(BM_TweenServiceLocalMoves)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
