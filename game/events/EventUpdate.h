/*
 * Turns the per-frame update of a scene component into an event whose listeners are configured
 * from outside.
 */
#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// Raises `EnventUpdater` once every frame while active.
class EventUpdate : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> EnventUpdater;

    static void Describe(engine::TypeBuilder<EventUpdate>& t);

protected:
    // Invokes directly, so listeners run inside this component's update.
    void Update() override { EnventUpdater.Invoke(); }
};

}  // namespace Quirlo::NewClass::Utils::Events
