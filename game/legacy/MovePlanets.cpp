/*
 * Polls the quiz's state every frame and hands it to the planets' animator as one of two triggers.
 */
#include "game/legacy/MovePlanets.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void MovePlanets::Update() {
    engine::Animator* animator = planetas.Get();
    const Game* game = Game::instance.Get();
    if (!animator || !game) return;
    if (game->gameState == GameState::MiniGame) {
        // The opposite trigger is cleared first, so both are not left set together; in other
        // states neither is touched.
        animator->ResetTrigger("toMenu");
        animator->SetTrigger("toMiniGame");
    } else if (game->gameState == GameState::Menu) {
        animator->ResetTrigger("toMiniGame");
        animator->SetTrigger("toMenu");
    }
}

void MovePlanets::Describe(engine::TypeBuilder<MovePlanets>& t) {
    t.Field("planetas", &MovePlanets::planetas);
}

}  // namespace Tumbalo::OldClass
