/*
 * Raises `eventTrigger` when the name passed to EventTrigger equals `nameEvent`, and ignores other
 * names.
 */
#include "game/legacy/AnimationEventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::OldClass {

void AnimationEventTrigger::EventTrigger(std::string name) {
    // With `nameEvent` set to "open", a call with "Open" or "close" ends here.
    if (name != nameEvent) return;
    eventTrigger.Invoke();
}

void AnimationEventTrigger::Describe(engine::TypeBuilder<AnimationEventTrigger>& t) {
    t.Field("nameEvent", &AnimationEventTrigger::nameEvent)
        .Field("eventTrigger", &AnimationEventTrigger::eventTrigger)
        .Operation("EventTrigger", &AnimationEventTrigger::EventTrigger)
        .Raises({"eventTrigger"});
}

}  // namespace Tumbalo::OldClass
