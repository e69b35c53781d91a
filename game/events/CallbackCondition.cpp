/*
 * Counts calls in i and raises the event when the counting helper reports that the limit is
 * reached.
 */
#include "game/events/CallbackCondition.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/events/CountToLimit.h"

namespace Tumbalo::NewClass {

void CallbackCondition::CallEvent() {
    // From i = 0 with limit 3, two calls only count and the third raises. The helper has already
    // set i back to 0 when listeners run, so a call made from a listener starts the next round.
    if (game::CountToLimit(i, limit)) eventTrigger.Invoke();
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
