/*
 * Passes drop checks and resets from scene data on to the counting game that Awake finds. The
 * reference is resolved at every call.
 */
#include "game/minigames/drag_drop/SetupDragDropListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

void SetupDragDropListener::Awake() {
    setupDragDropMiniGame = GetWorld().FindFirstObjectByType<SetupDragDropMiniGame>();
}

void SetupDragDropListener::CheckCounter() {
    if (SetupDragDropMiniGame* game = setupDragDropMiniGame.Get()) game->CheckCounter();
}

void SetupDragDropListener::ResetGame() {
    // Returns once the reset has started; the objects are dealt later, after the game's pause.
    if (SetupDragDropMiniGame* game = setupDragDropMiniGame.Get()) game->ResetGame();
}

void SetupDragDropListener::Describe(engine::TypeBuilder<SetupDragDropListener>& t) {
    using L = SetupDragDropListener;
    t.Field("setupDragDropMiniGame", &L::setupDragDropMiniGame)
        .Operation("CheckCounter", &L::CheckCounter)
        .Operation("ResetGame", &L::ResetGame);
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
