#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// Back from a question to the quiz's menu, once the click has been heard. A won question keeps
// the screen until the next one comes.
class Home : public engine::SceneComponent {
public:
    engine::Ref<engine::Button> home;
    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> miniGame;
    engine::Ref<engine::AudioSource> audioSource;
    float timeChange = 0.0f;

    void Selected();
    void PlaySound();

    static void Describe(engine::TypeBuilder<Home>& t);

protected:
    void Awake() override;

private:
    engine::FrameTask GoHome();
};

}  // namespace Tumbalo::OldClass
