/*
 * Compares the name it is given with the authored one and raises both events on a match, Event
 * first. Several components can thus be sent the same name and only those that carry it respond.
 */
#include "game/events/CallbackName.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void CallbackName::CallEvent(std::string name) {
    if (name != eventName) return;
    Event.Invoke();
    secondEvent.Invoke();
}

void CallbackName::Describe(engine::TypeBuilder<CallbackName>& t) {
    t.Field("eventName", &CallbackName::eventName)
        .Field("Event", &CallbackName::Event)
        .Field("secondEvent", &CallbackName::secondEvent)
        .Operation("CallEvent", &CallbackName::CallEvent)
        .Raises({"Event", "secondEvent"});
}

}  // namespace Tumbalo::NewClass
