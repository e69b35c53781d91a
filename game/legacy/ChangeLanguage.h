#pragma once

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

// The quiz's language button. Its flag is the language a touch switches to.
class ChangeLanguage : public engine::SceneComponent {
public:
    engine::Ref<engine::Image> imageButton;
    engine::Ref<engine::Sprite> spanishSprite;
    engine::Ref<engine::Sprite> englishSprite;
    engine::Ref<engine::AudioSource> audioSource;

    // Switches the quiz's language and relabels the screen.
    void Touched();

    static void Describe(engine::TypeBuilder<ChangeLanguage>& t);

protected:
    void OnEnable() override;
};

}  // namespace Tumbalo::OldClass
