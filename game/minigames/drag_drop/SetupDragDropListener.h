#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::DragAndDropMiniGames {

class SetupDragDropMiniGame;

// Reaches the first active counting game of the loaded scenes, found when created; without one
// its calls do nothing.
class SetupDragDropListener : public engine::SceneComponent {
public:
    engine::Ref<SetupDragDropMiniGame> setupDragDropMiniGame;

    void CheckCounter();
    void ResetGame();

    static void Describe(engine::TypeBuilder<SetupDragDropListener>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
