/*
 * Leaves the counting to game::CountToLimit and raises the event when that returns true.
 */
#include "game/legacy/EventCondition.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/events/CountToLimit.h"

namespace Tumbalo::OldClass {

void EventCondition::EventTrigger() {
    if (game::CountToLimit(i, limit)) eventTrigger.Invoke();
}

void EventCondition::Describe(engine::TypeBuilder<EventCondition>& t) {
    // The count is a field too, so scene data can start it at a value other than 0.
    t.Field("eventTrigger", &EventCondition::eventTrigger)
        .Field("i", &EventCondition::i)
        .Field("limit", &EventCondition::limit)
        .Operation("EventTrigger", &EventCondition::EventTrigger)
        .Operation("ResetIndex", &EventCondition::ResetIndex);
}

}  // namespace Tumbalo::OldClass
