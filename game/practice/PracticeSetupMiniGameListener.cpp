/*
 * Holds a reference to one practice game and passes the request for a question on to it; both
 * operations are bound by name as well.
 */
#include "game/practice/PracticeSetupMiniGameListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/practice/PracticeSetupMiniGame.h"

namespace Tumbalo::NewClass {

void PracticeSetupMiniGameListener::Search(engine::Ref<PracticeSetupMiniGame> game) {
    // A later call replaces the game held before, so a request reaches the last one given.
    practiceSetupMiniGame = game;
}

void PracticeSetupMiniGameListener::SetupPracticeGame() {
    if (PracticeSetupMiniGame* game = practiceSetupMiniGame.Get()) game->SetupPracticeGame();
}

void PracticeSetupMiniGameListener::Describe(
    engine::TypeBuilder<PracticeSetupMiniGameListener>& t) {
    using L = PracticeSetupMiniGameListener;
    t.Field("practiceSetupMiniGame", &L::practiceSetupMiniGame)
        .Operation("Search", &L::Search)
        .Operation("SetupPracticeGame", &L::SetupPracticeGame);
}

}  // namespace Tumbalo::NewClass
