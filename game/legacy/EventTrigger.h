#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::OldClass {

// The legacy screens' one-event relay.
class EventTrigger : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> Event;

    static void Describe(engine::TypeBuilder<EventTrigger>& t);

private:
    // Not public, still bindable.
    void CallEvent() { Event.Invoke(); }
};

}  // namespace Tumbalo::OldClass
