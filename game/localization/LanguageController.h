#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {

// The registry of the scene on show: the translatable components to tell when the language
// changes. Components register while they are active (LanguangeControllerListener); the list
// may also be authored.
class LanguageController : public engine::SceneComponent {
public:
    // The most recently created registry; a destroyed one reads as empty.
    static engine::Ref<LanguageController> instance;

    // Scratch storage of the fill operations; empty outside them.
    std::vector<engine::Ref<TranslateMe>> translateMeArray;
    // In registration order; may hold a component more than once, and empty entries.
    std::vector<engine::Ref<TranslateMe>> nonPersistentElements;

    // Tells every registered component the current language.
    void ChangeLanguage();
    // Appends, duplicates included.
    void AddElementToList(engine::Ref<TranslateMe> translateMe);
    // Removes the first occurrence; nothing when it is not listed.
    void RemoveElementToList(engine::Ref<TranslateMe> translateMe);

    static void Describe(engine::TypeBuilder<LanguageController>& t);

protected:
    void Awake() override;

private:
    // Rebuild the list from the active, or from all loaded, non-persistent components.
    void GetTranslateMe();
    void GetTranslateMeResources();
    void Fill(const std::vector<TranslateMe*>& found);

    int applying = 0;
};

}  // namespace Tumbalo::NewClass
