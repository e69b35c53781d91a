/*
 * Describes the benchmarks' Counter component to the reflection system and registers it beside the
 * game's types.
 */
#include "bench/BenchTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/GameTypes.h"

namespace bench {

void Counter::Describe(engine::TypeBuilder<Counter>& t) {
    t.Field("hits", &Counter::hits)
        .Field("speed", &Counter::speed)
        .Field("label", &Counter::label)
        .Field("next", &Counter::next)
        .Field("values", &Counter::values)
        .Field("onHit", &Counter::onHit)
        .Operation("Hit", &Counter::Hit);
}

// Benchmarks call this each time they run, so it must bear repetition within one process.
void RegisterBenchTypes() {
    game::RegisterGameTypes();
    engine::TypeRegistry::Component<Counter>("Bench::Counter");
}

}  // namespace bench
