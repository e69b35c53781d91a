/*
 * Ties this object's audio source to a named listener and sets its mute. Activation looks up the
 * listener's object by name, stores the source and then registers, and the listener answers by
 * pushing its own mute state into that source. The two audio operations work without the listener:
 * both go through ApplyOwnMute, which uses the flag kept here.
 */
#include "game/animation/AudioSourceController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/animation/AudioSourceControllerListener.h"

namespace Tumbalo::NewClass {

void AudioSourceController::OnEnable() {
    // The name serves twice: it finds the object here, and Search compares it with the listener's
    // own name field.
    const engine::SceneObject* holder = GetWorld().FindActiveObject(nameAudioControlerListener);
    auto* listener = holder ? holder->GetComponent<AudioSourceControllerListener>() : nullptr;
    if (!listener) return;
    // Must come before Search, which reads this field at once to set the mute.
    audioSource = GetComponent<engine::AudioSource>();
    listener->Search(*this, nameAudioControlerListener);
}

void AudioSourceController::EnableAudio(bool /*isMute*/) {
    ApplyOwnMute();
}

void AudioSourceController::DisableAudio(bool /*isMute*/) {
    ApplyOwnMute();
}

// Reads this controller's flag, not the listener's. With the listener muted and isMute false here,
// a call unmutes the source until the listener next applies its state.
void AudioSourceController::ApplyOwnMute() {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->SetMute(isMute);
        return;
    }
    engine::Log::Warning(engine::Str("AudioSourceController '", GetSceneObject().Path(),
                                     "': no audio source to mute or unmute"));
}

void AudioSourceController::Describe(engine::TypeBuilder<AudioSourceController>& t) {
    using C = AudioSourceController;
    t.Field("audioSource", &C::audioSource)
        .Field("nameAudioControlerListener", &C::nameAudioControlerListener)
        .Field("isMute", &C::isMute)
        .Property("AudioSource", &C::GetAudioSource, &C::SetAudioSource)
        .Property("IsMute", &C::IsMute, &C::SetIsMute)
        .Operation("EnableAudio", &C::EnableAudio)
        .Operation("DisableAudio", &C::DisableAudio);
}

}  // namespace Tumbalo::NewClass
