/*
 * Lets scene data raise `Event` by calling CallEvent, so several callers can share one set of
 * listeners.
 */
#include "game/legacy/EventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::OldClass {

void EventTrigger::Describe(engine::TypeBuilder<EventTrigger>& t) {
    t.Field("Event", &EventTrigger::Event)
        .Operation("CallEvent", &EventTrigger::CallEvent)
        .Raises({"Event"});
}

}  // namespace Tumbalo::OldClass
