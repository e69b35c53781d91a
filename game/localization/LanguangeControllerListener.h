#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {

// Keeps the translatable component of its own object in the scene's registry exactly while
// the object is active. Registering does not apply the language: a screen shown again after a
// change keeps its old content until the next apply.
class LanguangeControllerListener : public engine::SceneComponent {
public:
    // The first translatable component of this object, taken when created (may be empty).
    engine::Ref<TranslateMe> translateMe;

    // The scene's registry tells everything registered; nothing without a registry.
    void ChangeLaguage();

    static void Describe(engine::TypeBuilder<LanguangeControllerListener>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tumbalo::NewClass
