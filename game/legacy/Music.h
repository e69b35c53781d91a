#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioSource;
class Image;
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// The music switch: mutes or unmutes the quiz's music and shows which it is.
class Music : public engine::SceneComponent {
public:
    engine::Ref<engine::Image> imageButton;
    engine::Ref<engine::Sprite> musicEnable;
    engine::Ref<engine::Sprite> musicDisable;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ConfigurableEvent<> enable;
    engine::ConfigurableEvent<> disable;

    void Touched();

    static void Describe(engine::TypeBuilder<Music>& t);

protected:
    // The switch keeps its value for the run: a screen shown again shows it as it is.
    void OnEnable() override;
};

}  // namespace Tumbalo::OldClass
