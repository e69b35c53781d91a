#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Animator;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// The next-question button: it sends the tiles away, and a new question is dealt only after
// that (since it was last activated).
class ResetMiniGame : public engine::SceneComponent {
public:
    engine::Ref<engine::Animator> astro;
    bool isReset = false;
    float timeChange = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;

    void ClickButton();
    void PlaySound();
    void HideObjects();
    void ResetActivity();

    static void Describe(engine::TypeBuilder<ResetMiniGame>& t);

protected:
    void OnDisable() override;
};

}  // namespace Tumbalo::OldClass
