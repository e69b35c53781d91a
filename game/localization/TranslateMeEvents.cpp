/*
 * Turns a language index into one of two events, so what changes is decided by the bindings. An
 * index matching neither language is passed over without a report.
 */
#include "game/localization/TranslateMeEvents.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Language.h"

namespace Tumbalo::NewClass {

void TranslateMeEvents::ChangeLanguage(int languageIndex) {
    if (languageIndex == static_cast<int>(Language::Spanish))
        spanishEvent.Invoke();
    else if (languageIndex == static_cast<int>(Language::English))
        englishEvent.Invoke();
}

void TranslateMeEvents::Describe(engine::TypeBuilder<TranslateMeEvents>& t) {
    // Brings in isPersistent and the ChangeLanguage operation from the base description.
    t.Base<TranslateMe>()
        .Field("spanishEvent", &TranslateMeEvents::spanishEvent)
        .Field("englishEvent", &TranslateMeEvents::englishEvent);
}

}  // namespace Tumbalo::NewClass
