#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Image;
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// The language button. Its picture shows the language a touch switches to. A touch only writes
// the new language; scene data then calls the registries, which apply the language they read
// when they run (so they must come after Touched in the button's bindings).
class ChangeLanguage : public engine::SceneComponent {
public:
    engine::Ref<engine::Image> imageButton;
    // Shown while the language is English: a touch switches to Spanish.
    engine::Ref<engine::Sprite> spanishSprite;
    // Shown while the language is Spanish: a touch switches to English.
    engine::Ref<engine::Sprite> englishSprite;

    void Touched();

    static void Describe(engine::TypeBuilder<ChangeLanguage>& t);

protected:
    void OnEnable() override;

private:
    void Show(const engine::Ref<engine::Sprite>& sprite);
};

}  // namespace Tumbalo::NewClass
