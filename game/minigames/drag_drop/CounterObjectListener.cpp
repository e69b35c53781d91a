/*
 * Passes three scene-data calls on to one counter that Awake looks up. Every call resolves the
 * stored reference afresh, and an empty one ends the call quietly.
 */
#include "game/minigames/drag_drop/CounterObjectListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void CounterObjectListener::Awake() {
    // Assigned without a test, so a counter already in the field is replaced, even by an empty
    // reference when the search finds none.
    counterObject = GetWorld().FindFirstObjectByType<CounterObject>();
}

void CounterObjectListener::ResetCounter() {
    if (CounterObject* c = counterObject.Get()) c->ResetCounter();
}

void CounterObjectListener::IncreaseCount() {
    if (CounterObject* c = counterObject.Get()) c->IncreaseCount();
}

void CounterObjectListener::CheckComplete() {
    if (CounterObject* c = counterObject.Get()) c->CheckComplete();
}

void CounterObjectListener::Describe(engine::TypeBuilder<CounterObjectListener>& t) {
    using L = CounterObjectListener;
    t.Field("counterObject", &L::counterObject)
        .Operation("ResetCounter", &L::ResetCounter)
        .Operation("IncreaseCount", &L::IncreaseCount)
        .Operation("CheckComplete", &L::CheckComplete);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
