#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// The moving object's side of a zone contact: a zone's PasiveCollider calls these when this
// object arrives or leaves, so the object reacts with its own events (a snap into place).
class ActiveCollider : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> EnterCollisionEvent;
    engine::ConfigurableEvent<> ExitCollisionEvent;

    void CallEnterCollisionEvent();
    void CallExitCollisionEvent();

    static void Describe(engine::TypeBuilder<ActiveCollider>& t);
};

}  // namespace Quirlo::NewClass::Utils::Events
