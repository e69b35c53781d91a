#include "game/legacy/EventCondition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::OldClass {

void EventCondition::EventTrigger() {
    // An authored count at the top of the range would overflow; it already meets any limit.
    if (i < INT32_MAX) ++i;
    if (i < limit) return;
    i = 0;
    eventTrigger.Invoke();
}

void EventCondition::Describe(engine::TypeBuilder<EventCondition>& t) {
    t.Field("eventTrigger", &EventCondition::eventTrigger)
        .Field("i", &EventCondition::i)
        .Field("limit", &EventCondition::limit)
        .Operation("EventTrigger", &EventCondition::EventTrigger)
        .Operation("ResetIndex", &EventCondition::ResetIndex);
}

}  // namespace Tumbalo::OldClass
