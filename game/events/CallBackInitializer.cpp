/*
 * Raises two events in a fixed order and registers them beside the operation that does so.
 * SecondEvent is invoked only after the invocation of Event has returned.
 */
#include "game/events/CallBackInitializer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void CallBackInitializer::CallEvent() {
    Event.Invoke();
    SecondEvent.Invoke();
}

void CallBackInitializer::Describe(engine::TypeBuilder<CallBackInitializer>& t) {
    t.Field("Event", &CallBackInitializer::Event)
        .Field("SecondEvent", &CallBackInitializer::SecondEvent)
        .Operation("CallEvent", &CallBackInitializer::CallEvent)
        .Raises({"Event", "SecondEvent"});
}

}  // namespace Tumbalo::NewClass
