#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// A set of groups of objects that scene data switches off together, and the event that sets
// them up again.
class SetupCollection : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> ResetGroupsEvent;
    std::vector<engine::Ref<engine::SceneObject>> group;

    void CallResetGroupEvent() { ResetGroupsEvent.Invoke(); }
    // Deactivates every object of the group, in order.
    void DisableGroup();

    static void Describe(engine::TypeBuilder<SetupCollection>& t);
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
