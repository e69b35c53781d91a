#include "game/localization/LanguageControllerPersistent.h"

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/localization/ApplyLanguage.h"

namespace Tumbalo::NewClass {

void LanguageControllerPersistent::Awake() {
    SetLanguageFromDevice();
    TranslateList(persistentElements);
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
    TranslateList(persistentElements);
}

void LanguageControllerPersistent::GetTranslateMe() {
    const std::vector<TranslateMe*> found = GetWorld().FindAllLoaded<TranslateMe>();
    translateMeArray.assign(found.begin(), found.end());
    persistentElements.clear();
    for (const engine::Ref<TranslateMe>& element : translateMeArray)
        if (element && element->isPersistent) persistentElements.push_back(element);
}

void LanguageControllerPersistent::TranslateList(std::vector<engine::Ref<TranslateMe>>& list) {
    ApplyLanguage(list, applying, *this);
}

void LanguageControllerPersistent::Describe(engine::TypeBuilder<LanguageControllerPersistent>& t) {
    using C = LanguageControllerPersistent;
    t.Field("translateMeArray", &C::translateMeArray)
        .Field("persistentElements", &C::persistentElements)
        .Operation("ChangeLanguage", &C::ChangeLanguage)
        .Operation("GetTranslateMe", &C::GetTranslateMe);
}

}  // namespace Tumbalo::NewClass
