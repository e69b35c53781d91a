/*
 * Passes scene calls on to the puzzle screen's controller through one stored reference. Awake
 * fills it from the world, and Search replaces it when a controller hands itself over. The
 * reference is tested at each forwarded call, not once at the start.
 */
#include "game/minigames/puzzle/PuzzleControllerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/minigames/puzzle/PuzzleController.h"

namespace Quirlo::NewClass::PuzzleMiniGame {

void PuzzleControllerListener::Awake() {
    // Covers a controller that was enabled before this listener could be found and so could not
    // hand itself over.
    puzzleController = GetWorld().FindFirstObjectByType<PuzzleController>();
}

void PuzzleControllerListener::Search(engine::Ref<PuzzleController> controller) {
    puzzleController = controller;
}

void PuzzleControllerListener::SetupPuzzle() {
    if (PuzzleController* c = puzzleController.Get()) c->SetupPuzzle();
}

void PuzzleControllerListener::CheckWinCondition() {
    if (PuzzleController* c = puzzleController.Get()) c->CheckWinCondition();
}

void PuzzleControllerListener::Describe(engine::TypeBuilder<PuzzleControllerListener>& t) {
    using L = PuzzleControllerListener;
    t.Field("puzzleController", &L::puzzleController)
        .Operation("Search", &L::Search)
        .Operation("SetupPuzzle", &L::SetupPuzzle)
        .Operation("CheckWinCondition", &L::CheckWinCondition);
}

}  // namespace Quirlo::NewClass::PuzzleMiniGame
