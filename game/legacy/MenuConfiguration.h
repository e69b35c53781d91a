#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// Opens the settings panel (music, sounds) at once.
class MenuConfiguration : public engine::SceneComponent {
public:
    engine::Ref<engine::SceneObject> menuConfiguration;
    engine::Ref<engine::AudioSource> audioSource;

    void Action();

    static void Describe(engine::TypeBuilder<MenuConfiguration>& t);
};

}  // namespace Tumbalo::OldClass
