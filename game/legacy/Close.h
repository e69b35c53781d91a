#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// Closes the settings panel once the click has been heard; the quiz's state stays as it is.
class Close : public engine::SceneComponent {
public:
    engine::Ref<engine::SceneObject> menuConfiguration;
    engine::Ref<engine::AudioSource> audioSource;
    float timeChange = 0.0f;

    void Action();
    void PlaySound();

    static void Describe(engine::TypeBuilder<Close>& t);

private:
    engine::FrameTask CloseMenu();
};

}  // namespace Tumbalo::OldClass
