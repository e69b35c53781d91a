/*
 * Ties registration in the scene's registry to the enabling and disabling of this component. The
 * registry is looked up at each call rather than stored, while the component to register is stored
 * once.
 */
#include "game/localization/LanguangeControllerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/localization/LanguageController.h"

namespace Tumbalo::NewClass {

void LanguangeControllerListener::Awake() {
    // Taken once, so that OnEnable and OnDisable pass the same reference and the removal finds
    // what was added.
    translateMe = GetSceneObject().GetComponent<TranslateMe>();
}

void LanguangeControllerListener::OnEnable() {
    // Without a registry at this moment nothing is added, and this component does not try again
    // before it is next enabled.
    if (LanguageController* registry = LanguageController::instance.Get())
        registry->AddElementToList(translateMe);
}

void LanguangeControllerListener::OnDisable() {
    if (LanguageController* registry = LanguageController::instance.Get())
        registry->RemoveElementToList(translateMe);
}

void LanguangeControllerListener::ChangeLaguage() {
    if (LanguageController* registry = LanguageController::instance.Get())
        registry->ChangeLanguage();
}

void LanguangeControllerListener::Describe(engine::TypeBuilder<LanguangeControllerListener>& t) {
    t.Field("translateMe", &LanguangeControllerListener::translateMe)
        .Operation("ChangeLaguage", &LanguangeControllerListener::ChangeLaguage);
}

}  // namespace Tumbalo::NewClass
