#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioClip;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// Says a line in the quiz's male or female voice, in the quiz's language, on its voice source.
// With both voices chosen the female one is heard: it is set last.
class VoiceEvent : public engine::SceneComponent {
public:
    engine::Ref<engine::AudioClip> tarboVoiceEsp;
    engine::Ref<engine::AudioClip> tarboVoiceEng;
    engine::Ref<engine::AudioClip> vornaVoiceEsp;
    engine::Ref<engine::AudioClip> vornaVoiceEng;

    void Voice();
    void TarboVoice();
    void VornaVoice();

    static void Describe(engine::TypeBuilder<VoiceEvent>& t);
};

}  // namespace Tumbalo::OldClass
