/*
 * Moves the quiz to its next question in two steps that must come in order: HideObjects clears the
 * old objects and raises isReset, and ResetActivity deals anew only if that flag is up. The click
 * is a separate operation and starts neither step.
 */
#include "game/legacy/ResetMiniGame.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/ClickSound.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void ResetMiniGame::ClickButton() {
    PlaySound();
}

void ResetMiniGame::PlaySound() {
    timeChange = PlayClickAndTime(audioSource.Get());
}

void ResetMiniGame::HideObjects() {
    isReset = true;
    if (Game* game = Game::instance.Get()) game->ResetObjects();
    if (engine::Animator* character = astro.Get()) character->SetTrigger("ResetObject");
}

void ResetMiniGame::ResetActivity() {
    // A call before HideObjects is ignored. The flag is not lowered here but in OnDisable, so each
    // activation has to begin with HideObjects again.
    if (!isReset) return;
    if (Game* game = Game::instance.Get()) game->ResetMiniGame();
}

void ResetMiniGame::OnDisable() {
    isReset = false;
}

void ResetMiniGame::Describe(engine::TypeBuilder<ResetMiniGame>& t) {
    t.Field("astro", &ResetMiniGame::astro)
        .Field("isReset", &ResetMiniGame::isReset)
        .Field("timeChange", &ResetMiniGame::timeChange)
        .Field("audioSource", &ResetMiniGame::audioSource)
        .Operation("ClickButton", &ResetMiniGame::ClickButton)
        .Operation("PlaySound", &ResetMiniGame::PlaySound)
        .Operation("HideObjects", &ResetMiniGame::HideObjects)
        .Operation("ResetActivity", &ResetMiniGame::ResetActivity);
}

}  // namespace Tumbalo::OldClass
