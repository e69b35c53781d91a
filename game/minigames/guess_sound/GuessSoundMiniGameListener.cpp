/*
 * Relays parameterless calls to a GuessSoundMiniGame elsewhere in the world, so that scene data
 * can address this component instead of the game. The target must be set first, by Search or
 * through the described field. Until then the calls do nothing and report nothing.
 */
#include "game/minigames/guess_sound/GuessSoundMiniGameListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/minigames/guess_sound/GuessSoundMiniGame.h"

namespace Quirlo::NewClass::GuessSoundMiniGame {

// The forwarding methods do not search by themselves, so call this again if the game object is
// replaced.
void GuessSoundMiniGameListener::Search() {
    guessSoundMiniGame = GetWorld().FindFirstObjectByType<GuessSoundMiniGame>();
}

// Accepts only operations without parameters or result. That is why ScaleAllZero is forwarded
// rather than ScaleAll, which needs a size.
void GuessSoundMiniGameListener::Forward(void (GuessSoundMiniGame::*operation)()) {
    if (GuessSoundMiniGame* game = guessSoundMiniGame.Get()) (game->*operation)();
}

void GuessSoundMiniGameListener::ResetGame() {
    Forward(&GuessSoundMiniGame::ResetGame);
}
void GuessSoundMiniGameListener::PlayOptionAudio() {
    Forward(&GuessSoundMiniGame::PlayOptionAudio);
}
void GuessSoundMiniGameListener::StopOptionAudio() {
    Forward(&GuessSoundMiniGame::StopOptionAudio);
}
void GuessSoundMiniGameListener::CallButtonPressedSoundEvent() {
    Forward(&GuessSoundMiniGame::CallButtonPressedSoundEvent);
}
void GuessSoundMiniGameListener::CallCorrectSoundEvent() {
    Forward(&GuessSoundMiniGame::CallCorrectSoundEvent);
}
void GuessSoundMiniGameListener::CallIncorrectSoundEvent() {
    Forward(&GuessSoundMiniGame::CallIncorrectSoundEvent);
}
void GuessSoundMiniGameListener::CallWinEvent() {
    Forward(&GuessSoundMiniGame::CallWinEvent);
}
void GuessSoundMiniGameListener::ScaleAllZero() {
    Forward(&GuessSoundMiniGame::ScaleAllZero);
}

// Offers a subset of the game's operations; WinGame, for one, has no forwarder and must be called
// on the game itself.
void GuessSoundMiniGameListener::Describe(engine::TypeBuilder<GuessSoundMiniGameListener>& t) {
    using L = GuessSoundMiniGameListener;
    t.Field("guessSoundMiniGame", &L::guessSoundMiniGame)
        .Operation("Search", &L::Search)
        .Operation("ResetGame", &L::ResetGame)
        .Operation("PlayOptionAudio", &L::PlayOptionAudio)
        .Operation("StopOptionAudio", &L::StopOptionAudio)
        .Operation("CallButtonPressedSoundEvent", &L::CallButtonPressedSoundEvent)
        .Operation("CallCorrectSoundEvent", &L::CallCorrectSoundEvent)
        .Operation("CallIncorrectSoundEvent", &L::CallIncorrectSoundEvent)
        .Operation("CallWinEvent", &L::CallWinEvent)
        .Operation("ScaleAllZero", &L::ScaleAllZero);
}

}  // namespace Quirlo::NewClass::GuessSoundMiniGame
