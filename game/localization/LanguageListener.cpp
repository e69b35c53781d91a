/*
 * Forwards a request to whichever registry is the instance at the moment of the call, so no
 * reference to an earlier registry is kept.
 */
#include "game/localization/LanguageListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/localization/LanguageController.h"

namespace Tumbalo::NewClass {

void LanguageListener::ChangeLaguage() {
    if (LanguageController* registry = LanguageController::instance.Get())
        registry->ChangeLanguage();
}

void LanguageListener::Describe(engine::TypeBuilder<LanguageListener>& t) {
    t.Operation("ChangeLaguage", &LanguageListener::ChangeLaguage);
}

}  // namespace Tumbalo::NewClass
