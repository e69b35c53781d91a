/*
 * Walks a list of named entries and raises both events of each match, comparing either with a name
 * passed in or with the stored one.
 */
#include "game/events/CallbackNameList.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void MyEvent::Call() {
    Event.Invoke();
    SecondEvent.Invoke();
}

void MyEvent::Describe(engine::TypeBuilder<MyEvent>& t) {
    t.Field("nameEvent", &MyEvent::nameEvent)
        .Field("Event", &MyEvent::Event)
        .Field("SecondEvent", &MyEvent::SecondEvent);
}

// The name arrives as a copy, so a listener that changes the caller's string does not affect the
// rest of the walk.
void CallbackNameList::CallEvents(std::string name) {
    for (std::size_t k = 0; k < Events.size(); ++k)
        if (Events[k].nameEvent == name) Events[k].Call();
}

void CallbackNameList::CallMultippleEvents() {
    // A listener that changes nameEvent redirects the walk: with entries A, B, C and nameEvent A,
    // setting it to C during A's event skips B and raises C in the same call.
    for (std::size_t k = 0; k < Events.size(); ++k)
        if (Events[k].nameEvent == nameEvent) Events[k].Call();
}

void CallbackNameList::Describe(engine::TypeBuilder<CallbackNameList>& t) {
    t.Field("Events", &CallbackNameList::Events)
        .Field("nameEvent", &CallbackNameList::nameEvent)
        .Property("NameEvent", &CallbackNameList::NameEvent, &CallbackNameList::SetNameEvent)
        .Operation("CallEvents", &CallbackNameList::CallEvents)
        .Operation("CallMultippleEvents", &CallbackNameList::CallMultippleEvents);
}

}  // namespace Tumbalo::NewClass
