/*
 * Completes a counter at its limit and announces it by event. IncreaseCount only counts, so
 * completion waits for a CheckComplete call.
 */
#include "game/minigames/drag_drop/CounterObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void CounterObject::CheckComplete() {
    if (counter < limit) return;
    // Set before the event is raised, so its listeners already read the counter as complete.
    complete = true;
    EventComplete.Invoke();
}

void CounterObject::ResetCounter() {
    complete = false;
    counter = 0;
}

void CounterObject::Describe(engine::TypeBuilder<CounterObject>& t) {
    t.Base<ACounter>()
        .Field("limit", &CounterObject::limit)
        .Field("EventComplete", &CounterObject::EventComplete)
        .Property("Limit", &CounterObject::Limit, &CounterObject::SetLimit)
        .Operation("IncreaseCount", &CounterObject::IncreaseCount);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
