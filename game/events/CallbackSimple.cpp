#include "game/events/CallbackSimple.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void CallbackSimple::CallEvent() {
    Event.Invoke();
    secondEvent.Invoke();
}

// SecondEvent is a property for code only: an event list is not a value scene data can pass,
// so scene data binds the field `secondEvent` instead.
void CallbackSimple::Describe(engine::TypeBuilder<CallbackSimple>& t) {
    t.Field("Event", &CallbackSimple::Event)
        .Field("secondEvent", &CallbackSimple::secondEvent)
        .Operation("CallEvent", &CallbackSimple::CallEvent)
        .Raises({"Event", "secondEvent"});
}

}  // namespace Tumbalo::NewClass
