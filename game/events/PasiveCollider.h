#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

class ActiveCollider;

// Passes a zone's news back to the object that entered it: reads `other` of the
// EventCollisionCustomTag on its own object and calls that object's ActiveCollider. Scene data
// binds the two operations to the zone's enter and exit events. A missing link does nothing.
class PasiveCollider : public engine::SceneComponent {
public:
    void CallCollisionEnterEvent();
    void CallCollisionExitEvent();

    static void Describe(engine::TypeBuilder<PasiveCollider>& t);

private:
    ActiveCollider* Arrival() const;
};

}  // namespace Quirlo::NewClass::Utils::Events
