#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Raises its two events each time it is activated, the first time included.
class CallBackInitializer : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> Event;
    engine::ConfigurableEvent<> SecondEvent;

    // Event first, then SecondEvent.
    void CallEvent();

    static void Describe(engine::TypeBuilder<CallBackInitializer>& t);

protected:
    void OnEnable() override { CallEvent(); }
};

}  // namespace Tumbalo::NewClass
