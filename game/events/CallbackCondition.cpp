#include "game/events/CallbackCondition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void CallbackCondition::CallEvent() {
    // An authored count at the top of the range would overflow; it already meets any limit.
    if (i < INT32_MAX) ++i;
    if (i < limit) return;
    i = 0;
    eventTrigger.Invoke();
}

void CallbackCondition::Describe(engine::TypeBuilder<CallbackCondition>& t) {
    t.Field("eventTrigger", &CallbackCondition::eventTrigger)
        .Field("i", &CallbackCondition::i)
        .Field("limit", &CallbackCondition::limit)
        .Operation("CallEvent", &CallbackCondition::CallEvent)
        .Operation("ResetIndex", &CallbackCondition::ResetIndex)
        .Operation("SetCustomLimit", &CallbackCondition::SetCustomLimit);
}

}  // namespace Tumbalo::NewClass
