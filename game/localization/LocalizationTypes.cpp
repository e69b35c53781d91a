#include "game/localization/LocalizationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/localization/LanguageController.h"
#include "game/localization/LanguageControllerPersistent.h"
#include "game/localization/LanguageListener.h"
#include "game/localization/LanguangeControllerListener.h"
#include "game/localization/TranslateMe.h"
#include "game/localization/TranslateMeEvents.h"
#include "game/localization/TranslateMeSound.h"
#include "game/localization/TranslateMeTransform.h"

namespace game {

void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    TypeRegistry::Component<nc::TranslateMe>("Tumbalo::NewClass::TranslateMe");
    TypeRegistry::Component<nc::TranslateMeEvents>("Tumbalo::NewClass::TranslateMeEvents");
    TypeRegistry::Component<nc::TranslateMeSound>("Tumbalo::NewClass::TranslateMeSound");
    TypeRegistry::Component<nc::TranslateMeTransform>("Tumbalo::NewClass::TranslateMeTransform");

    TypeRegistry::Component<nc::LanguageController>("Tumbalo::NewClass::LanguageController");
    TypeRegistry::Component<nc::LanguageControllerPersistent>(
        "Tumbalo::NewClass::LanguageControllerPersistent");
    TypeRegistry::Component<nc::LanguangeControllerListener>(
        "Tumbalo::NewClass::LanguangeControllerListener");
    TypeRegistry::Component<nc::LanguageListener>("Tumbalo::NewClass::LanguageListener");
}

}  // namespace game
