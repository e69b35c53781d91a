/*
 * Makes the localization components known to the type registry, each under its full name as a
 * string. Scene data refers to the types by these strings, so a component left out here, or
 * entered under another spelling, would not be found by its name. The calls keep no state in this
 * code and hand over nothing but type and name.
 */
#include "game/localization/LocalizationTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/localization/ChangeLanguage.h"
#include "game/localization/LanguageController.h"
#include "game/localization/LanguageControllerPersistent.h"
#include "game/localization/LanguageListener.h"
#include "game/localization/LanguangeControllerListener.h"
#include "game/localization/TranslateMe.h"
#include "game/localization/TranslateMeEvents.h"
#include "game/localization/TranslateMeImage.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/localization/TranslateMeSceneObjectDataArrayofArray.h"
#include "game/localization/TranslateMeSound.h"
#include "game/localization/TranslateMeText.h"
#include "game/localization/TranslateMeTextV2.h"
#include "game/localization/TranslateMeTransform.h"

namespace game {

// The alias nc shortens the C++ side only; the strings have to spell the namespaces out. They
// matter, because the quiz has a TranslateMe of its own in Tumbalo::OldClass.
void RegisterLocalizationTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    // This type is abstract, as its ChangeLanguage is pure virtual, so no object is exactly a
    // TranslateMe; derived types build on its description through Base.
    TypeRegistry::Component<nc::TranslateMe>("Tumbalo::NewClass::TranslateMe");
    TypeRegistry::Component<nc::TranslateMeEvents>("Tumbalo::NewClass::TranslateMeEvents");
    TypeRegistry::Component<nc::TranslateMeSound>("Tumbalo::NewClass::TranslateMeSound");
    TypeRegistry::Component<nc::TranslateMeImage>("Tumbalo::NewClass::TranslateMeImage");
    TypeRegistry::Component<nc::TranslateMeText>("Tumbalo::NewClass::TranslateMeText");
    TypeRegistry::Component<nc::TranslateMeTextV2>("Tumbalo::NewClass::TranslateMeTextV2");
    TypeRegistry::Component<nc::TranslateMeTransform>("Tumbalo::NewClass::TranslateMeTransform");
    TypeRegistry::Component<nc::TranslateMeSceneObjectDataArray>(
        "Tumbalo::NewClass::TranslateMeSceneObjectDataArray");
    TypeRegistry::Component<nc::TranslateMeSceneObjectDataArrayofArray>(
        "Tumbalo::NewClass::TranslateMeSceneObjectDataArrayofArray");

    TypeRegistry::Component<nc::LanguageController>("Tumbalo::NewClass::LanguageController");
    TypeRegistry::Component<nc::LanguageControllerPersistent>(
        "Tumbalo::NewClass::LanguageControllerPersistent");
    // The spelling "Languange" is that of the class itself, and the string has to follow it.
    TypeRegistry::Component<nc::LanguangeControllerListener>(
        "Tumbalo::NewClass::LanguangeControllerListener");
    TypeRegistry::Component<nc::LanguageListener>("Tumbalo::NewClass::LanguageListener");
    TypeRegistry::Component<nc::ChangeLanguage>("Tumbalo::NewClass::ChangeLanguage");
}

}  // namespace game
