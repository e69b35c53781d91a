#pragma once

#include <cstdint>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::OldClass {

// The legacy counter: raises `eventTrigger` on every `limit`-th call. Its limit is data only.
class EventCondition : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> eventTrigger;
    std::int32_t i = 0;
    std::int32_t limit = 3;

    void EventTrigger();
    void ResetIndex() { i = 0; }

    static void Describe(engine::TypeBuilder<EventCondition>& t);
};

}  // namespace Tumbalo::OldClass
