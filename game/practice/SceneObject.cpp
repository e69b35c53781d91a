/*
 * Runs an answer tile from its activation to the feedback for a choice. Activation ends old tasks,
 * clears the answer flag and the ticks, and then raises InitializeEvent, so whoever fills the tile
 * has to mark it as correct after that reset. A choice reads the flag to pick the tick, the effect
 * clip and the event. Effect and word go to two sources, so neither cuts off the other.
 */
#include "game/practice/SceneObject.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tumbalo::NewClass {
namespace {

// An unset reference is skipped without a report, which makes the ticks and the particles
// optional.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SceneObject::OnEnable() {
    // A burst still waiting from the last activation would otherwise carry on into this one and
    // switch the particles.
    StopAllTasks();
    ResetSceneObject();
    InitializeEvent.Invoke();
}

void SceneObject::ResetSceneObject() {
    // After a reset the tile counts as wrong until SetCorrectAnswer(true) or a direct write to the
    // field.
    correctAnswer = false;
    Show(greentick, false);
    Show(redtick, false);
}

void SceneObject::Select() {
    Selected.Invoke();
    // Read after Selected is raised, so a listener that changes the flag there still decides the
    // outcome.
    if (correctAnswer) {
        // Just picks the clip; PlaySelectFXSound starts it once the answer event has been raised.
        if (engine::AudioSource* fx = audioSoundFX.Get()) fx->SetClip(correctSound);
        Show(greentick, true);
        // The other tick may still be on show from an earlier choice if the flag changed without a
        // reset.
        Show(redtick, false);
        StartWinParticle();
        CorrectAnswerEvent.Invoke();
    } else {
        if (engine::AudioSource* fx = audioSoundFX.Get()) fx->SetClip(wrongSound);
        Show(redtick, true);
        Show(greentick, false);
        IncorrectAnswerEvent.Invoke();
    }
    PlaySelectFXSound();
    SelectClip();
}

void SceneObject::PlaySelectFXSound() {
    if (engine::AudioSource* fx = audioSoundFX.Get()) fx->Play();
}

void SceneObject::SelectClip() {
    PlayOnVoice(audioVoiceClip);
}

void SceneObject::PlayObjectSound() {
    PlayOnVoice(audioObjectClip);
}

// Word and object sound share this one source, so the later call takes over from the earlier.
// Unlike the effect source, a missing voice source is reported, on each attempt to play.
void SceneObject::PlayOnVoice(const engine::Ref<engine::AudioClip>& clip) {
    engine::AudioSource* voice = audioVoice.Get();
    if (!voice) {
        faults.Report(*this, "audioVoice is not assigned; the tile plays nothing");
        return;
    }
    voice->SetClip(clip);
    voice->Play();
}

void SceneObject::StartWinParticle() {
    // Started as a task of this component, which is what lets StopAllTasks in OnEnable end it.
    StartTask(WinParticle());
}

engine::FrameTask SceneObject::WinParticle() {
    Show(particle, true);
    co_await engine::WaitForSeconds(kParticleShown);
    Show(particle, false);
    co_await engine::WaitForSeconds(kParticleAfter);
}

void SceneObject::Describe(engine::TypeBuilder<SceneObject>& t) {
    using S = SceneObject;
    // The names differ by case: "image" reaches the member directly, "Image" goes through the
    // getter and setter.
    t.Field("image", &S::image)
        .Field("textMesh", &S::textMesh)
        .Field("audioVoiceClip", &S::audioVoiceClip)
        .Field("audioObjectClip", &S::audioObjectClip)
        .Field("wrongSound", &S::wrongSound)
        .Field("correctSound", &S::correctSound)
        .Field("audioVoice", &S::audioVoice)
        .Field("audioSoundFX", &S::audioSoundFX)
        .Field("correctAnswer", &S::correctAnswer)
        .Field("greentick", &S::greentick)
        .Field("redtick", &S::redtick)
        .Field("particle", &S::particle)
        .Field("Selected", &S::Selected)
        .Field("InitializeEvent", &S::InitializeEvent)
        .Field("CorrectAnswerEvent", &S::CorrectAnswerEvent)
        .Field("IncorrectAnswerEvent", &S::IncorrectAnswerEvent)
        .Property("Image", &S::Image, &S::SetImage)
        .Property("TextMesh", &S::TextMesh, &S::SetTextMesh)
        .Property("AudioVoiceClip", &S::AudioVoiceClip, &S::SetAudioVoiceClip)
        .Property("AudioObjectClip", &S::AudioObjectClip, &S::SetAudioObjectClip)
        .Property("CorrectAnswer", &S::CorrectAnswer, &S::SetCorrectAnswer)
        .Operation("Select", &S::Select)
        .Operation("ResetSceneObject", &S::ResetSceneObject)
        .Operation("SelectClip", &S::SelectClip)
        .Operation("PlayObjectSound", &S::PlayObjectSound)
        .Operation("PlaySelectFXSound", &S::PlaySelectFXSound)
        // Bound by name, the burst starts as a frame task of the tile.
        .Operation("WinParticle", &S::StartWinParticle);
}

}  // namespace Tumbalo::NewClass
