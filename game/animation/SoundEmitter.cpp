/*
 * Plays clips on the audio source of its own object: Awake fetches the source once, and PlaySound
 * uses it or warns with the object's path.
 */
#include "game/animation/SoundEmitter.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Quirlo::NewClass::Utils::Events {

void SoundEmitter::Awake() {
    // Overwrites whatever the field held, so a source set there beforehand is not kept.
    audioSource = GetComponent<engine::AudioSource>();
}

// A missing clip is put on the source too: it stops what was playing and plays nothing.
void SoundEmitter::PlaySound(engine::Ref<engine::AudioClip> audioClip) {
    engine::AudioSource* source = audioSource.Get();
    // Tested on each call rather than in Awake, so every refused sound gives its own warning.
    if (!source) {
        engine::Log::Warning(engine::Str("SoundEmitter '", GetSceneObject().Path(),
                                         "': no audio source on this object, so nothing plays"));
        return;
    }
    source->SetClip(audioClip);
    source->Play();
}

void SoundEmitter::Describe(engine::TypeBuilder<SoundEmitter>& t) {
    t.Field("audioSource", &SoundEmitter::audioSource)
        .Operation("PlaySound", &SoundEmitter::PlaySound);
}

}  // namespace Quirlo::NewClass::Utils::Events
