#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::OldClass {

// The legacy screens' relay that raises its two events each time it is activated.
class EventInitialize : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> Event;
    engine::ConfigurableEvent<> SecondEvent;

    static void Describe(engine::TypeBuilder<EventInitialize>& t);

protected:
    void OnEnable() override { CallEvent(); }

private:
    // Not public, still bindable.
    void CallEvent();
};

}  // namespace Tumbalo::OldClass
