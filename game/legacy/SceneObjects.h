#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// An answer tile of the older quiz: the quiz fills its picture, label and word and marks the
// right one; a tap shows the tick, plays the effect and the word, and for the right answer
// starts the win effect and tells the quiz the question is won.
class SceneObjects : public engine::SceneComponent {
public:
    static constexpr float kParticleShown = 1.0f;
    static constexpr float kCelebrationAfter = 0.5f;

    engine::Ref<engine::SceneObject> greentick;
    engine::Ref<engine::SceneObject> redtick;
    engine::Ref<engine::SceneObject> celebration;
    engine::Ref<engine::SceneObject> particle;
    bool correctAnswer = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> correctSound;
    engine::Ref<engine::AudioClip> wrongSound;
    engine::Ref<engine::AudioClip> answer_Sound;
    engine::ConfigurableEvent<> correct;
    engine::ConfigurableEvent<> incorrect;

    // Clears the answer flag and hides both ticks.
    void ResetSceneObject();
    // The tile was tapped.
    void Select();
    // With sounds on: the effect, the word through the quiz, and the quiz's frame tasks stop
    // (a title still being said, an entrance not yet done).
    void PlaySound();

    static void Describe(engine::TypeBuilder<SceneObjects>& t);

protected:
    void OnEnable() override;

private:
    // The particles for a second, then the celebration half a second later.
    engine::FrameTask WinEffect();
};

}  // namespace Tumbalo::OldClass
