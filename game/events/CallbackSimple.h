#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Raises its two events when called. Code may read or replace the second event list, as the
// colouring palette does to hear every press.
class CallbackSimple : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> Event;
    engine::ConfigurableEvent<> secondEvent;

    engine::ConfigurableEvent<>& SecondEvent() { return secondEvent; }
    const engine::ConfigurableEvent<>& SecondEvent() const { return secondEvent; }
    void SetSecondEvent(engine::ConfigurableEvent<> value) { secondEvent = std::move(value); }

    // Event first, then secondEvent.
    void CallEvent();

    static void Describe(engine::TypeBuilder<CallbackSimple>& t);
};

}  // namespace Tumbalo::NewClass
