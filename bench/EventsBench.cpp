// Event sequencer: the per-frame cost of steps waiting for their flag, and of a run through
// steps that are already marked (trigger, report and two child tasks per step).

#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "game/events/WaitEventSequence.h"

namespace bench {
namespace {

using Quirlo::NewClass::Utils::Events::WaitEventSequence;

// `count` sequencers, each with a runner waiting on an unmarked step; per waiting step per frame.
void BM_SequencerStepsWaiting(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& sequencer = world.CreateObject("S").AddComponent<WaitEventSequence>();
        sequencer.SequenceEvents.resize(2);
        sequencer.CallSequenceEvents();
    }
    for (int i = 0; i < 3; ++i)
        world.Step(1.0f / 60.0f);  // past trigger and report
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    state.counters["ns_per_step_frame"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SequencerStepsWaiting)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A run over 1,000 marked steps with a bound trigger each, two frames a step; per step.
void BM_SequencerReplayOfMarkedSteps(benchmark::State& state) {
    RegisterBenchTypes();
    engine::World world;
    std::string steps;
    for (int i = 0; i < 1000; ++i)
        steps += std::string(i ? "," : "") +
                 R"({ "eventDone": true, "EventTrigger": [
                      { "target": "#c", "component": "Bench::Counter", "call": "Hit", "args": [1] } ] })";
    world.Scenes().LoadSceneFromText("Bench",
                                     R"({ "objects": [
        { "name": "C", "id": "c", "components": [ { "type": "Bench::Counter" } ] },
        { "name": "S", "components": [ { "type": "WaitEventSequence", "SequenceEvents": [)" +
                                         steps + "] } ] } ] }",
                                     "bench.json");
    auto* sequencer = world.FindActiveObject("S")->GetComponent<WaitEventSequence>();
    auto* counter = world.FindActiveObject("C")->GetComponent<Counter>();
    for (auto _ : state) {
        sequencer->CallSequenceEvents();
        for (int frame = 0; frame < 2000; ++frame)
            world.Step(1.0f / 60.0f);
    }
    state.counters["ns_per_step"] =
        benchmark::Counter(1000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(counter->hits);
}
BENCHMARK(BM_SequencerReplayOfMarkedSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
