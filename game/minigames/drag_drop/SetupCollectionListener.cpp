/*
 * Lets scene data raise the reset event of a collection it holds no link to: Awake stores the
 * collection found, and the call passes through it.
 */
#include "game/minigames/drag_drop/SetupCollectionListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/minigames/drag_drop/SetupCollection.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void SetupCollectionListener::Awake() {
    setupCollection = GetWorld().FindFirstObjectByType<SetupCollection>();
}

void SetupCollectionListener::CallResetGroupEvent() {
    // With no collection found the call ends here without a report.
    if (SetupCollection* collection = setupCollection.Get()) collection->CallResetGroupEvent();
}

void SetupCollectionListener::Describe(engine::TypeBuilder<SetupCollectionListener>& t) {
    t.Field("setupCollection", &SetupCollectionListener::setupCollection)
        .Operation("CallResetGroupEvent", &SetupCollectionListener::CallResetGroupEvent);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
