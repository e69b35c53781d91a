// Runtime core: frame task resumption, data-bound event calls, scene loading from JSON.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace bench {
namespace {

// 100,000 tasks each waiting one frame at a time; reported per task per frame.
void BM_ResumeFrameTasks(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    auto& owner = world.CreateObject("Owner").AddComponent<Counter>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        owner.StartTask([&owner]() -> engine::FrameTask {
            // The loop has no exit, so the number of waiting tasks stays at `count` for the whole
            // run, which the per-task figure below relies on.
            while (true) {
                ++owner.hits;
                co_await engine::NextFrame();
            }
        });
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    // Rate and invert together give elapsed seconds divided by tasks times frames. 100,000 tasks
    // over 10 frames in 0.05 s give 5e-8, a value in seconds that the console shows as 50n.
    state.counters["ns_per_task_frame"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(owner.hits);
}
BENCHMARK(BM_ResumeFrameTasks)->Arg(100000)->Unit(benchmark::kMillisecond);

// One event bound in scene data to 10 calls with an event argument each.
void BM_InvokeBoundEventWithTenCalls(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    std::string calls;
    // The comma goes before each call except the first, since JSON allows none after the last.
    for (int i = 0; i < 10; ++i)
        calls +=
            std::string(i ? "," : "") +
            R"({ "target": "#t", "component": "Bench::Counter", "call": "Hit", "args": ["$0"] })";
    world.Scenes().LoadSceneFromText("Bench",
                                     R"({ "objects": [
        { "name": "T", "id": "t", "components": [ { "type": "Bench::Counter" } ] },
        { "name": "S", "components": [ { "type": "Bench::Counter", "onHit": [)" +
                                         calls + "] } ] } ] }",
                                     "bench.json");
    // Both lookups are dereferenced directly, so the names must match the scene text above. S
    // holds the event and T, found by its id `t`, takes the calls.
    auto* source = world.FindActiveObject("S")->GetComponent<Counter>();
    auto* target = world.FindActiveObject("T")->GetComponent<Counter>();
    for (auto _ : state)
        source->onHit.Invoke(1);
    benchmark::DoNotOptimize(target->hits);
}
BENCHMARK(BM_InvokeBoundEventWithTenCalls);

// The `next` references form a ring: with 1,000 objects, `i0` points to `i1` and `i999` wraps to
// `i0`. Most therefore name an object that comes later in the text. Every bound call targets `i0`.
// A count of 0 skips the loop, so the modulo never divides by zero.
std::string SceneOfObjects(int count) {
    std::string objects;
    for (int i = 0; i < count; ++i) {
        objects += std::string(i ? ",\n" : "") + R"({ "name": "Item)" + std::to_string(i) +
                   R"(", "id": "i)" + std::to_string(i) +
                   R"(", "transform": { "position": [1, 2, 0], "scale": 1.5 }, "components": [
            { "type": "Bench::Counter", "speed": 2.5, "label": "thing", "values": [1, 2, 3],
              "next": "#i)" +
                   std::to_string((i + 1) % count) + R"(",
              "onHit": [ { "target": "#i0", "component": "Bench::Counter", "call": "Hit", "args": ["$0"] } ] } ],
            "children": [ { "name": "Child" } ] })";
    }
    return R"({ "objects": [)" + objects + "] }";
}

// A scene of 1,000 objects (each with a child, a component, fields, a reference and a bound call),
// parsed, built, resolved and created.
void BM_LoadSceneOf1000Objects(benchmark::State& state) {
    RegisterBenchTypes();
    // The text is built once, outside the timed loop, so only loading is measured.
    const std::string json = SceneOfObjects(static_cast<int>(state.range(0)));
    engine::World world;
    for (auto _ : state)
        world.Scenes().LoadSceneFromText("Bench", json, "bench.json");
    state.SetBytesProcessed(static_cast<std::int64_t>(json.size()) * state.iterations());
    // Looked at after the loop to stay out of the timing; a run that left diagnostics ends as an
    // error.
    if (!world.GetDiagnostics().Empty()) state.SkipWithError("the scene had diagnostics");
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

// Defines `main`, so it may appear only once in a program; the `BENCHMARK` lines register during
// static initialisation, before it runs.
BENCHMARK_MAIN();
