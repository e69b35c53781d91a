#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Registers its object's audio source, at every activation, with the listener on the active
// object named `nameAudioControlerListener`, and so takes on the listener's mute state. Nothing
// unregisters it.
class AudioSourceController : public engine::SceneComponent {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string nameAudioControlerListener;
    bool isMute = false;

    // Get... because `AudioSource` names a type.
    engine::Ref<engine::AudioSource> GetAudioSource() const { return audioSource; }
    void SetAudioSource(engine::Ref<engine::AudioSource> value) { audioSource = value; }
    bool IsMute() const { return isMute; }
    void SetIsMute(bool value) { isMute = value; }

    // Both set the source's mute to this controller's own IsMute; the argument is not read.
    void EnableAudio(bool isMute);
    void DisableAudio(bool isMute);

    static void Describe(engine::TypeBuilder<AudioSourceController>& t);

protected:
    void OnEnable() override;

private:
    void ApplyOwnMute();
};

}  // namespace Tumbalo::NewClass
