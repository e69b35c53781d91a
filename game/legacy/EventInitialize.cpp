/*
 * Raises two events in a fixed order, on activation or when scene data calls CallEvent.
 */
#include "game/legacy/EventInitialize.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::OldClass {

void EventInitialize::CallEvent() {
    // Listeners of `SecondEvent` can rely on `Event` having been raised first.
    Event.Invoke();
    SecondEvent.Invoke();
}

void EventInitialize::Describe(engine::TypeBuilder<EventInitialize>& t) {
    t.Field("Event", &EventInitialize::Event)
        .Field("SecondEvent", &EventInitialize::SecondEvent)
        .Operation("CallEvent", &EventInitialize::CallEvent)
        .Raises({"Event", "SecondEvent"});
}

}  // namespace Tumbalo::OldClass
