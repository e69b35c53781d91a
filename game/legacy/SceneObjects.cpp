/*
 * Handles a tap on an answer tile. Select picks the clip, tick and event by correctAnswer, and
 * PlaySound then plays the clip and passes the tile's word to the quiz. A right answer also starts
 * WinEffect and puts the quiz in the Win state.
 */
#include "game/legacy/SceneObjects.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Enabling clears correctAnswer, so a tile has to be marked as the right one after it is enabled,
// or the mark is lost.
void SceneObjects::OnEnable() {
    ResetSceneObject();
}

void SceneObjects::ResetSceneObject() {
    correctAnswer = false;
    Show(greentick, false);
    Show(redtick, false);
}

void SceneObjects::Select() {
    engine::AudioSource* source = audioSource.Get();
    if (correctAnswer) {
        if (source) source->SetClip(correctSound);
        Show(redtick, false);
        Show(greentick, true);
        StartTask(WinEffect());
        if (Game* game = Game::instance.Get()) {
            game->HideIncorrectAnswer();
            // Home::Selected refuses to leave while this state holds. It is set before the event,
            // so listeners see the question as won.
            game->gameState = GameState::Win;
        }
        correct.Invoke();
    } else {
        if (source) source->SetClip(wrongSound);
        Show(greentick, false);
        Show(redtick, true);
        incorrect.Invoke();
    }
    // This comes last because the source must already hold the clip chosen above.
    PlaySound();
}

void SceneObjects::PlaySound() {
    if (!Game::sounds) return;
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
    if (Game* game = Game::instance.Get()) {
        game->PlayAudioAnswer(answer_Sound);
        // The stop goes to the quiz's tasks; WinEffect was started on this tile. With sounds off
        // the early return skips this stop too.
        game->StopAllTasks();
    }
}

engine::FrameTask SceneObjects::WinEffect() {
    Show(particle, true);
    co_await engine::WaitForSeconds(kParticleShown);
    Show(particle, false);
    // Counted from the start, the particles go at 1.0 s and the celebration shows at 1.5 s.
    co_await engine::WaitForSeconds(kCelebrationAfter);
    Show(celebration, true);
}

void SceneObjects::Describe(engine::TypeBuilder<SceneObjects>& t) {
    using S = SceneObjects;
    t.Field("greentick", &S::greentick)
        .Field("redtick", &S::redtick)
        .Field("celebration", &S::celebration)
        .Field("particle", &S::particle)
        .Field("correctAnswer", &S::correctAnswer)
        .Field("audioSource", &S::audioSource)
        .Field("correctSound", &S::correctSound)
        .Field("wrongSound", &S::wrongSound)
        .Field("answer_Sound", &S::answer_Sound)
        .Field("correct", &S::correct)
        .Field("incorrect", &S::incorrect)
        .Operation("ResetSceneObject", &S::ResetSceneObject)
        .Operation("Select", &S::Select)
        .Operation("PlaySound", &S::PlaySound);
}

}  // namespace Tumbalo::OldClass
