/*
 * Finds an audio source by object name when none is set, and plays clips on it. PlaySound does not
 * start the search, so SearchAudioSourceByName has to be called first.
 */
#include "game/animation/SoundEmiter.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {

void SoundEmiter::SearchAudioSourceByName() {
    // A source already set is kept, so a later change of nameAudioSource has no effect while it is
    // there.
    if (audioSource) return;
    if (const engine::SceneObject* found = GetWorld().FindActiveObject(nameAudioSource))
        audioSource = found->GetComponent<engine::AudioSource>();
}

void SoundEmiter::PlaySound(engine::Ref<engine::AudioClip> audioClip) {
    engine::AudioSource* source = audioSource.Get();
    // Without a clip the source is not touched, so whatever it was playing goes on.
    if (!audioClip || !source) return;
    source->SetClip(audioClip);
    source->Play();
}

void SoundEmiter::Describe(engine::TypeBuilder<SoundEmiter>& t) {
    t.Field("audioSource", &SoundEmiter::audioSource)
        .Field("nameAudioSource", &SoundEmiter::nameAudioSource)
        .Operation("SearchAudioSourceByName", &SoundEmiter::SearchAudioSourceByName)
        .Operation("PlaySound", &SoundEmiter::PlaySound);
}

}  // namespace Tumbalo::NewClass
