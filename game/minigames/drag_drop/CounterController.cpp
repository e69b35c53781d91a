/*
 * Marks a drop target complete once its count reaches the limit. CountLanding does not run the
 * check, so CheckComplete has to be called after it.
 */
#include "game/minigames/drag_drop/CounterController.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void CounterController::CheckComplete() {
    // A limit of 0 is met even with nothing landed. A count below the limit leaves an earlier
    // completion standing.
    if (counter >= limit) complete = true;
}

void CounterController::ResetCounter() {
    complete = false;
    counter = 0;
}

void CounterController::Describe(engine::TypeBuilder<CounterController>& t) {
    t.Base<ACounter>()
        .Field("limit", &CounterController::limit)
        .Field("distance", &CounterController::distance)
        .Property("Limit", &CounterController::Limit, &CounterController::SetLimit)
        .Property("Distance", &CounterController::Distance, &CounterController::SetDistance);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
