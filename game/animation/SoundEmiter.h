#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Plays given clips on an authored audio source, or on the one of the active object named
// `nameAudioSource` once SearchAudioSourceByName has found it. Each clip cuts off the one
// before.
class SoundEmiter : public engine::SceneComponent {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string nameAudioSource;

    void SearchAudioSourceByName();
    void PlaySound(engine::Ref<engine::AudioClip> audioClip);

    static void Describe(engine::TypeBuilder<SoundEmiter>& t);
};

}  // namespace Tumbalo::NewClass
