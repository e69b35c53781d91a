/*
 * Turns each of two calls into the matching event, and registers both the event lists and the
 * calls by name. No contact state is kept, so a repeated call raises its event again.
 */
#include "game/events/ActiveCollider.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Events {

void ActiveCollider::CallEnterCollisionEvent() {
    EnterCollisionEvent.Invoke();
}

void ActiveCollider::CallExitCollisionEvent() {
    ExitCollisionEvent.Invoke();
}

void ActiveCollider::Describe(engine::TypeBuilder<ActiveCollider>& t) {
    t.Field("EnterCollisionEvent", &ActiveCollider::EnterCollisionEvent)
        .Field("ExitCollisionEvent", &ActiveCollider::ExitCollisionEvent)
        .Operation("CallEnterCollisionEvent", &ActiveCollider::CallEnterCollisionEvent)
        .Operation("CallExitCollisionEvent", &ActiveCollider::CallExitCollisionEvent);
}

}  // namespace Quirlo::NewClass::Utils::Events
