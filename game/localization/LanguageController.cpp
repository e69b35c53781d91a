/*
 * Keeps the list of translatable components of the current scene and passes the language on to
 * them. Awake publishes the registry through the static instance, which is how listeners find it
 * to add, remove or apply. The fill operations replace the list in one go, while adding and
 * removing change one entry at a time.
 */
#include "game/localization/LanguageController.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/localization/ApplyLanguage.h"

namespace Tumbalo::NewClass {

engine::Ref<LanguageController> LanguageController::instance;

void LanguageController::Awake() {
    // Published before the apply, so an entry that looks up the instance while being told finds
    // this registry.
    instance = this;
    ApplyLanguage(nonPersistentElements, applying, *this);
}

void LanguageController::ChangeLanguage() {
    // Shares `applying` with Awake, so a nested call through either one counts towards the same
    // limit.
    ApplyLanguage(nonPersistentElements, applying, *this);
}

void LanguageController::AddElementToList(engine::Ref<TranslateMe> translateMe) {
    nonPersistentElements.push_back(translateMe);
}

void LanguageController::RemoveElementToList(engine::Ref<TranslateMe> translateMe) {
    // One removal undoes one registration: taking A out of A, B, A leaves B, A.
    auto it = std::find(nonPersistentElements.begin(), nonPersistentElements.end(), translateMe);
    if (it != nonPersistentElements.end()) nonPersistentElements.erase(it);
}

void LanguageController::GetTranslateMe() {
    Fill(GetWorld().FindObjectsByType<TranslateMe>());
}

void LanguageController::GetTranslateMeResources() {
    Fill(GetWorld().FindAllLoaded<TranslateMe>());
}

void LanguageController::Fill(const std::vector<TranslateMe*>& found) {
    // False selects the components not marked persistent; earlier registrations are dropped, not
    // merged.
    CollectTranslateMe(found, false, translateMeArray, nonPersistentElements);
    translateMeArray.clear();
}

void LanguageController::Describe(engine::TypeBuilder<LanguageController>& t) {
    using C = LanguageController;
    t.Field("translateMeArray", &C::translateMeArray)
        .Field("nonPersistentElements", &C::nonPersistentElements)
        // Read only: only a registry being created makes itself the instance.
        .Property("instance", [](C&) { return instance; })
        .Operation("ChangeLanguage", &C::ChangeLanguage)
        .Operation("AddElementToList", &C::AddElementToList)
        .Operation("RemoveElementToList", &C::RemoveElementToList)
        .Operation("GetTranslateMe", &C::GetTranslateMe)
        .Operation("GetTranslateMeResources", &C::GetTranslateMeResources);
}

}  // namespace Tumbalo::NewClass
