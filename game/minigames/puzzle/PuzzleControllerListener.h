#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::PuzzleMiniGame {

class PuzzleController;

// On the long-lived "Game" object: forwards to the puzzle screen's controller, which hands
// itself over each time it is activated. Without a controller every call does nothing.
class PuzzleControllerListener : public engine::SceneComponent {
public:
    engine::Ref<PuzzleController> puzzleController;

    void Search(engine::Ref<PuzzleController> controller);
    void SetupPuzzle();
    void CheckWinCondition();

    static void Describe(engine::TypeBuilder<PuzzleControllerListener>& t);

protected:
    void Awake() override;
};

}  // namespace Quirlo::NewClass::PuzzleMiniGame
