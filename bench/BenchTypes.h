#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace bench {

// A component with a bindable operation and a few fields, for the benchmarks.
class Counter : public engine::SceneComponent {
public:
    int hits = 0;
    float speed = 0;
    std::string label;
    engine::Ref<engine::SceneObject> next;
    std::vector<int> values;
    engine::ConfigurableEvent<int> onHit;

    void Hit(int amount) { hits += amount; }
    static void Describe(engine::TypeBuilder<Counter>& t);
};

// Registers the engine's types and the benchmark's own.
void RegisterBenchTypes();

}  // namespace bench
