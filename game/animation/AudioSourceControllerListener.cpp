/*
 * Keeps one mute flag and passes it to the audio source of the controller registered last.
 * Registration and both switches end in MuteRegistered, which reaches the source through the
 * controller. The flag outlives registrations, so a controller that arrives later still receives
 * the current state.
 */
#include "game/animation/AudioSourceControllerListener.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/AudioSourceController.h"

namespace Tumbalo::NewClass {

void AudioSourceControllerListener::Search(engine::Ref<AudioSourceController> controller,
                                           std::string name) {
    // A call under another name leaves the present registration and its source untouched.
    if (name != nameAudioControlerListener) return;
    // Replaces the earlier controller, whose source keeps the mute it was last given.
    audioSourceController = controller;
    MuteRegistered();
}

void AudioSourceControllerListener::EnableAudio() {
    isMute = false;
    // The flag is already stored, so without a controller nothing is lost: the next Search applies
    // it.
    if (audioSourceController) MuteRegistered();
}

void AudioSourceControllerListener::DisableAudio() {
    isMute = true;
    if (audioSourceController) MuteRegistered();
}

// A controller whose object carries no audio source registers with an empty one.
void AudioSourceControllerListener::MuteRegistered() {
    AudioSourceController* controller = audioSourceController.Get();
    // Search stores its argument unchecked, so an empty controller ends here without a warning.
    if (!controller) return;
    // Read through the controller on each call, so a source assigned there later is the one muted.
    if (engine::AudioSource* source = controller->audioSource.Get()) {
        source->SetMute(isMute);
        return;
    }
    engine::Log::Warning(engine::Str("AudioSourceControllerListener '", GetSceneObject().Path(),
                                     "': the registered controller '",
                                     controller->GetSceneObject().Path(),
                                     "' has no audio source to mute or unmute"));
}

void AudioSourceControllerListener::Describe(
    engine::TypeBuilder<AudioSourceControllerListener>& t) {
    using L = AudioSourceControllerListener;
    t.Field("audioSourceController", &L::audioSourceController)
        .Field("nameAudioControlerListener", &L::nameAudioControlerListener)
        .Field("isMute", &L::isMute)
        .Operation("Search", &L::Search)
        .Operation("EnableAudio", &L::EnableAudio)
        .Operation("DisableAudio", &L::DisableAudio);
}

}  // namespace Tumbalo::NewClass
