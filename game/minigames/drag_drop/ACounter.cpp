/*
 * Registers the state and operations common to the counters. CheckComplete and ResetCounter are
 * pure virtual, so calls through these member pointers reach the derived class's own version.
 */
#include "game/minigames/drag_drop/ACounter.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void ACounter::Describe(engine::TypeBuilder<ACounter>& t) {
    t.Field("counter", &ACounter::counter)
        .Field("complete", &ACounter::complete)
        .Property("Counter", &ACounter::Counter, &ACounter::SetCounter)
        .Property("Complete", &ACounter::Complete, &ACounter::SetComplete)
        .Operation("CheckComplete", &ACounter::CheckComplete)
        .Operation("ResetCounter", &ACounter::ResetCounter);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
