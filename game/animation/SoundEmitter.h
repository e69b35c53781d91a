#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::Utils::Events {

// Plays given clips on the audio source of its own object, taken when created.
class SoundEmitter : public engine::SceneComponent {
public:
    engine::Ref<engine::AudioSource> audioSource;

    static void Describe(engine::TypeBuilder<SoundEmitter>& t);

protected:
    void Awake() override;

private:
    void PlaySound(engine::Ref<engine::AudioClip> audioClip);
};

}  // namespace Quirlo::NewClass::Utils::Events
