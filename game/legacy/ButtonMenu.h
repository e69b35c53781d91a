#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/legacy/MiniGames.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// A button of the quiz's menu: it opens its kind of question once its click has been heard
// (at once with sounds off). It does nothing during the intro.
class ButtonMenu : public engine::SceneComponent {
public:
    MiniGames miniGameSelected = MiniGames::Vowels;
    engine::Ref<engine::AudioSource> audioSource;
    float timeChange = 0.0f;

    void Select();
    // The click, and the seconds it lasts (0 with sounds off).
    void PlaySound();
    // Deals the first question of the button's kind.
    virtual void Action() = 0;

    static void Describe(engine::TypeBuilder<ButtonMenu>& t);

private:
    engine::FrameTask Change();
};

}  // namespace Tumbalo::OldClass
