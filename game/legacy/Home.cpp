/*
 * Takes the player from the quiz screen back to the menu. Selected starts the GoHome task, which
 * plays the click, waits for the length PlaySound stored in timeChange, then swaps the two screens
 * and sets the quiz's state.
 */
#include "game/legacy/Home.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/legacy/ClickSound.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Home::Awake() {
    home = GetComponent<engine::Button>();
}

void Home::Selected() {
    Game* game = Game::instance.Get();
    // With no Game instance the win check is passed over and the screens still swap.
    if (game && game->gameState == GameState::Win) return;
    StartTask(GoHome());
}

void Home::PlaySound() {
    timeChange = PlayClickAndTime(audioSource.Get());
}

engine::FrameTask Home::GoHome() {
    PlaySound();
    // PlaySound has just written timeChange, so the wait fits this click; at zero or less there is
    // none.
    if (timeChange > 0.0f) co_await engine::WaitForSeconds(timeChange);
    if (engine::SceneObject* m = menu.Get()) m->SetActive(true);
    // This button is on the quiz screen; hiding it stops the task only at a wait, so the state
    // below is still written.
    if (engine::SceneObject* q = miniGame.Get()) q->SetActive(false);
    if (Game* game = Game::instance.Get()) game->gameState = GameState::Menu;
}

void Home::Describe(engine::TypeBuilder<Home>& t) {
    t.Field("home", &Home::home)
        .Field("menu", &Home::menu)
        .Field("miniGame", &Home::miniGame)
        .Field("audioSource", &Home::audioSource)
        .Field("timeChange", &Home::timeChange)
        .Operation("Selected", &Home::Selected)
        .Operation("PlaySound", &Home::PlaySound);
}

}  // namespace Tumbalo::OldClass
