#pragma once

#include <cstdint>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Raises `eventTrigger` on every `limit`-th call. The count survives deactivation.
class CallbackCondition : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> eventTrigger;
    std::int32_t i = 0;
    std::int32_t limit = 3;

    void CallEvent();
    void ResetIndex() { i = 0; }
    // The count is kept: a limit at or below it makes the next call raise.
    void SetCustomLimit(int newLimit) { limit = newLimit; }

    static void Describe(engine::TypeBuilder<CallbackCondition>& t);
};

}  // namespace Tumbalo::NewClass
