/*
 * Sets the starting language from the device and applies it to the persistent components. Creation
 * uses the authored list as it stands; GetTranslateMe is a separate operation that rebuilds that
 * list and tells nobody, so an apply has to follow it for the new entries to change.
 */
#include "game/localization/LanguageControllerPersistent.h"

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/localization/ApplyLanguage.h"

namespace Tumbalo::NewClass {

void LanguageControllerPersistent::Awake() {
    // Must come before the apply, which reads the game's language: in the other order the entries
    // would be told the language from before the device was asked.
    SetLanguageFromDevice();
    ApplyLanguage(persistentElements, applying, *this);
}

void LanguageControllerPersistent::SetLanguageFromDevice() {
    switch (GetWorld().GetService<engine::Device>().Language()) {
        case engine::SystemLanguage::English:
            Game::SetLanguageIndex(Language::English);
            break;
        case engine::SystemLanguage::Spanish:
            Game::SetLanguageIndex(Language::Spanish);
            break;
        case engine::SystemLanguage::Other:
            break;  // the authored language, or whatever the run set before, stays
    }
}

void LanguageControllerPersistent::ChangeLanguage() {
    // Uses the same counter as the apply in Awake, so nesting is limited across both.
    ApplyLanguage(persistentElements, applying, *this);
}

void LanguageControllerPersistent::GetTranslateMe() {
    // True keeps the components marked persistent, the opposite choice to the scene registry's.
    CollectTranslateMe(GetWorld().FindAllLoaded<TranslateMe>(), true, translateMeArray,
                       persistentElements);
}

void LanguageControllerPersistent::Describe(engine::TypeBuilder<LanguageControllerPersistent>& t) {
    using C = LanguageControllerPersistent;
    t.Field("translateMeArray", &C::translateMeArray)
        .Field("persistentElements", &C::persistentElements)
        .Operation("ChangeLanguage", &C::ChangeLanguage)
        .Operation("GetTranslateMe", &C::GetTranslateMe);
}

}  // namespace Tumbalo::NewClass
