/*
 * Takes a touch from the menu to the first question. Select stores the state and question kind in
 * the shared Game, then Change plays the click, waits for it, swaps the screens and calls the
 * subclass's Action.
 */
#include "game/legacy/ButtonMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/legacy/ClickSound.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void ButtonMenu::Select() {
    Game* game = Game::instance.Get();
    if (!game || game->gameState == GameState::Intro) return;
    game->gameState = GameState::MiniGame;
    // Game::ResetMiniGame reads this kind to deal later questions, so it has to match what Action
    // deals.
    game->miniGames = miniGameSelected;
    StartTask(Change());
}

void ButtonMenu::PlaySound() {
    timeChange = PlayClickAndTime(audioSource.Get());
}

engine::FrameTask ButtonMenu::Change() {
    if (Game* game = Game::instance.Get(); !game || game->gameState == GameState::Intro) co_return;
    PlaySound();
    // Without a click the change comes in the frame of the touch.
    if (timeChange > 0.0f) co_await engine::WaitForSeconds(timeChange);
    // Looked up again because the Game may have gone during the wait.
    Game* game = Game::instance.Get();
    if (!game) co_return;
    if (engine::SceneObject* menu = game->menu.Get()) menu->SetActive(false);
    // Shown before Action, since Game::SetupMiniGameScene starts no entrance while this screen is
    // inactive.
    if (engine::SceneObject* quiz = game->miniGame.Get()) quiz->SetActive(true);
    Action();
}

void ButtonMenu::Describe(engine::TypeBuilder<ButtonMenu>& t) {
    t.Field("miniGameSelected", &ButtonMenu::miniGameSelected)
        .Field("audioSource", &ButtonMenu::audioSource)
        .Field("timeChange", &ButtonMenu::timeChange)
        .Operation("Select", &ButtonMenu::Select)
        .Operation("PlaySound", &ButtonMenu::PlaySound);
}

}  // namespace Tumbalo::OldClass
