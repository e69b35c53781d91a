/*
 * Switches a list of objects off together. Nothing here switches them on again: that is left to
 * the listeners of ResetGroupsEvent.
 */
#include "game/minigames/drag_drop/SetupCollection.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void SetupCollection::DisableGroup() {
    // An empty entry is skipped, so the objects after it are still switched off.
    for (const engine::Ref<engine::SceneObject>& member : group)
        if (engine::SceneObject* o = member.Get()) o->SetActive(false);
}

void SetupCollection::Describe(engine::TypeBuilder<SetupCollection>& t) {
    t.Field("ResetGroupsEvent", &SetupCollection::ResetGroupsEvent)
        .Field("group", &SetupCollection::group)
        .Operation("CallResetGroupEvent", &SetupCollection::CallResetGroupEvent)
        .Operation("DisableGroup", &SetupCollection::DisableGroup);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
