#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

class AudioSourceController;

// Holds a mute state under a name (the name of its own object) and hands it to every audio
// source controller that registers, the last of which follows Enable/DisableAudio at once.
class AudioSourceControllerListener : public engine::SceneComponent {
public:
    engine::Ref<AudioSourceController> audioSourceController;
    std::string nameAudioControlerListener;
    bool isMute = false;

    // Registration by a controller: only under this listener's own name.
    void Search(engine::Ref<AudioSourceController> controller,
                std::string nameAudioControlerListener);
    void EnableAudio();
    void DisableAudio();

    static void Describe(engine::TypeBuilder<AudioSourceControllerListener>& t);

private:
    void MuteRegistered();
};

}  // namespace Tumbalo::NewClass
