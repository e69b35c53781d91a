/*
 * Exposes EventUpdate's event field to the type builder under the member's own spelling.
 */
#include "game/events/EventUpdate.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Events {

void EventUpdate::Describe(engine::TypeBuilder<EventUpdate>& t) {
    t.Field("EnventUpdater", &EventUpdate::EnventUpdater);
}

}  // namespace Quirlo::NewClass::Utils::Events
