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

// The sounds switch: off, no click, title, word or effect of the quiz plays and no button waits
// for its click.
class Sound : public engine::SceneComponent {
public:
    engine::Ref<engine::Image> imageButton;
    engine::Ref<engine::Sprite> soundEnable;
    engine::Ref<engine::Sprite> soundDisable;
    engine::Ref<engine::AudioSource> audioSource;
    engine::ConfigurableEvent<> enable;
    engine::ConfigurableEvent<> disable;

    void Touched();

    static void Describe(engine::TypeBuilder<Sound>& t);

protected:
    // The switch keeps its value for the run: a screen shown again shows it as it is.
    void OnEnable() override;
};

}  // namespace Tumbalo::OldClass
