/*
 * Forwards a zone's enter and exit to the ActiveCollider on the object concerned. Both operations
 * resolve that object anew through Arrival(), so nothing is cached between an enter and its exit.
 */
#include "game/events/PasiveCollider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/events/ActiveCollider.h"
#include "game/events/EventCollisionCustomTag.h"

namespace Quirlo::NewClass::Utils::Events {

ActiveCollider* PasiveCollider::Arrival() const {
    const auto* zone = GetComponent<EventCollisionCustomTag>();
    const engine::Collider2D* entered = zone ? zone->other.Get() : nullptr;
    return entered ? entered->GetSceneObject().GetComponent<ActiveCollider>() : nullptr;
}

void PasiveCollider::CallCollisionEnterEvent() {
    if (ActiveCollider* arrival = Arrival()) arrival->CallEnterCollisionEvent();
}

// Works only while the zone's `other` still refers to the leaving collider at the moment of this
// call.
void PasiveCollider::CallCollisionExitEvent() {
    if (ActiveCollider* arrival = Arrival()) arrival->CallExitCollisionEvent();
}

void PasiveCollider::Describe(engine::TypeBuilder<PasiveCollider>& t) {
    t.Operation("CallCollisionEnterEvent", &PasiveCollider::CallCollisionEnterEvent)
        .Operation("CallCollisionExitEvent", &PasiveCollider::CallCollisionExitEvent);
}

}  // namespace Quirlo::NewClass::Utils::Events
