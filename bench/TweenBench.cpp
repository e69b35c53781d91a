// Tween updates per second with 10,000 and 100,000 running tweens: the engine's tween service
// against the tweeny library doing the same work (float tweens from 0 to 100 over the same
// 60 s, out-quad, each value stored in an array), timed one after the other in each iteration
// (`x_tweeny`: the service's time over tweeny's). Frames are 1 ms apart so that no tween ends
// while the benchmark runs (tweeny keeps durations in 16-bit milliseconds). The service's
// floats are written straight into their place, or through a getter and a setter; a last
// benchmark moves scene objects, the service's everyday work.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "bench/Floors.h"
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

// tweeny's float tweens, stepped as the floor of a benchmark of `count` tweens.
class TweenyFloor {
public:
    explicit TweenyFloor(std::size_t count) {
#if TUMBALO_HAVE_TWEENY
        values.assign(count, 0.0f);
        tweens.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            tweens.push_back(tweeny::from(0.0f)
                                 .to(100.0f)
                                 .during(kDurationMs)
                                 .via(tweeny::easing::quadraticOut));
#else
        (void)count;
#endif
    }
    void Step(Paired& paired) {
#if TUMBALO_HAVE_TWEENY
        paired.Floor("tweeny", [this] {
            for (std::size_t i = 0; i < tweens.size(); ++i)
                values[i] = tweens[i].step(kStepMs);
            benchmark::DoNotOptimize(values.data());
            benchmark::ClobberMemory();
        });
#else
        (void)paired;
#endif
    }

private:
#if TUMBALO_HAVE_TWEENY
    std::vector<float> values;
    std::vector<tweeny::tween<float>> tweens;
#endif
};

// The service's time per tween per frame, and tweeny's.
void Report(benchmark::State& state, const Paired& paired, std::int64_t tweens) {
    paired.Report(state, "tween_");
    ReportRate(state, tweens);
}

// Steps the service's float tweens (one a value of `values`), each frame beside tweeny's floor
// for as many.
void StepFloats(benchmark::State& state, engine::TweenService& tweens, std::vector<float>& values) {
    TweenyFloor floor(values.size());
    Paired paired;
    for (auto _ : state) {
        paired.Figure([&] {
            tweens.Advance(kStep);
            benchmark::DoNotOptimize(values.data());
            benchmark::ClobberMemory();
        });
        floor.Step(paired);
    }
    if (tweens.PlayingCount() != static_cast<int>(values.size()))
        state.SkipWithError("tweens ended early");
    Report(state, paired, state.range(0));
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
    StepFloats(state, tweens, values);
}
BENCHMARK(BM_TweenServiceFloats)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TweenServiceFloatTargets(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    auto& owner = world.CreateObject("Values");
    auto& tweens = world.GetService<engine::TweenService>();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i)
        tweens.FloatTo(owner, values[i], 100.0f, kDuration);
    StepFloats(state, tweens, values);
}
BENCHMARK(BM_TweenServiceFloatTargets)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

// Local moves of scene objects (each under its own guard, as the game's moves are); the floor
// is tweeny moving the same objects with tweens of three floats.
void BM_TweenServiceLocalMoves(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    auto& tweens = world.GetService<engine::TweenService>();
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> movers;
    for (int i = 0; i < count; ++i) {
        auto& object = world.CreateObject("Mover");
        movers.push_back(&object.GetTransform());
        tweens.LocalMove(object.GetTransform(), {100, 50, 0}, kDuration);
    }
#if TUMBALO_HAVE_TWEENY
    std::vector<tweeny::tween<float, float, float>> moves;
    moves.reserve(movers.size());
    for (std::size_t i = 0; i < movers.size(); ++i)
        moves.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                            .to(100.0f, 50.0f, 0.0f)
                            .during(kDurationMs)
                            .via(tweeny::easing::quadraticOut));
#endif
    Paired paired;
    for (auto _ : state) {
        paired.Figure([&] { tweens.Advance(kStep); });
#if TUMBALO_HAVE_TWEENY
        paired.Floor("tweeny", [&] {
            for (std::size_t i = 0; i < movers.size(); ++i) {
                const auto p = moves[i].step(kStepMs);
                movers[i]->SetLocalPosition({std::get<0>(p), std::get<1>(p), std::get<2>(p)});
            }
        });
#endif
    }
    if (tweens.PlayingCount() != count) state.SkipWithError("tweens ended early");
    Report(state, paired, state.range(0));
}
BENCHMARK(BM_TweenServiceLocalMoves)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
