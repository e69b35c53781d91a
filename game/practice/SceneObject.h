#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class SceneObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// The answer tile: shows one thing (picture, word, voice clip) that someone else fills in, and
// gives the feedback when it is chosen: the answer events, a green or red tick, a particle
// burst for a right answer, then the effect and the word together.
class SceneObject : public engine::SceneComponent {
public:
    static constexpr float kParticleShown = 1.0f;
    static constexpr float kParticleAfter = 0.5f;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::AudioClip> audioVoiceClip;
    engine::Ref<engine::AudioClip> audioObjectClip;
    engine::Ref<engine::AudioClip> wrongSound;
    engine::Ref<engine::AudioClip> correctSound;
    // Plays the word and the object sound; required.
    engine::Ref<engine::AudioSource> audioVoice;
    // Plays the right/wrong effect; optional.
    engine::Ref<engine::AudioSource> audioSoundFX;
    bool correctAnswer = false;
    engine::Ref<engine::SceneObject> greentick;
    engine::Ref<engine::SceneObject> redtick;
    engine::Ref<engine::SceneObject> particle;
    // Raised first on every choice.
    engine::ConfigurableEvent<> Selected;
    // Raised each time the tile is activated, after its reset.
    engine::ConfigurableEvent<> InitializeEvent;
    engine::ConfigurableEvent<> CorrectAnswerEvent;
    engine::ConfigurableEvent<> IncorrectAnswerEvent;

    const engine::Ref<engine::Image>& Image() const { return image; }
    void SetImage(engine::Ref<engine::Image> value) { image = value; }
    const engine::Ref<engine::Text>& TextMesh() const { return textMesh; }
    void SetTextMesh(engine::Ref<engine::Text> value) { textMesh = value; }
    const engine::Ref<engine::AudioClip>& AudioVoiceClip() const { return audioVoiceClip; }
    void SetAudioVoiceClip(engine::Ref<engine::AudioClip> value) { audioVoiceClip = value; }
    const engine::Ref<engine::AudioClip>& AudioObjectClip() const { return audioObjectClip; }
    void SetAudioObjectClip(engine::Ref<engine::AudioClip> value) { audioObjectClip = value; }
    bool CorrectAnswer() const { return correctAnswer; }
    void SetCorrectAnswer(bool value) { correctAnswer = value; }

    // The choice: the answer events are raised before any sound starts, so listeners that stop
    // or replace sounds act first; the effect and the word then start in the same frame.
    void Select();
    // Clears the answer flag and hides both ticks; the particles keep their state.
    void ResetSceneObject();
    // Plays the word on audioVoice, replacing what it played.
    void SelectClip();
    // Plays the thing's own sound on audioVoice.
    void PlayObjectSound();

    static void Describe(engine::TypeBuilder<SceneObject>& t);

protected:
    void OnEnable() override;

private:
    void PlaySelectFXSound();
    // Shows the particles for a second, hides them, and ends half a second later.
    engine::FrameTask WinParticle();
    void StartWinParticle();
    void PlayOnVoice(const engine::Ref<engine::AudioClip>& clip);

    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass
