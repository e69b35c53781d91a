#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/minigames/drag_drop/CounterObject.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// Reaches the first active CounterObject of the loaded scenes, found when created; without one
// its calls do nothing.
class CounterObjectListener : public engine::SceneComponent {
public:
    engine::Ref<CounterObject> counterObject;

    void ResetCounter();
    void IncreaseCount();
    void CheckComplete();

    static void Describe(engine::TypeBuilder<CounterObjectListener>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
