#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::GuessSoundMiniGame {

class GuessSoundMiniGame;

// Lets parts of the screen loaded separately reach the guess-the-sound game. It finds the game
// only when scene data calls Search; until then, and once the game is gone, every call does
// nothing.
class GuessSoundMiniGameListener : public engine::SceneComponent {
public:
    engine::Ref<GuessSoundMiniGame> guessSoundMiniGame;

    void Search();
    void ResetGame();
    void PlayOptionAudio();
    void StopOptionAudio();
    void CallButtonPressedSoundEvent();
    void CallCorrectSoundEvent();
    void CallIncorrectSoundEvent();
    void CallWinEvent();
    void ScaleAllZero();

    static void Describe(engine::TypeBuilder<GuessSoundMiniGameListener>& t);

private:
    void Forward(void (GuessSoundMiniGame::*operation)());
};

}  // namespace Quirlo::NewClass::GuessSoundMiniGame
