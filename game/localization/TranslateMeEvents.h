#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {

// A language change as events: scene data binds what each language needs.
class TranslateMeEvents : public TranslateMe {
public:
    engine::ConfigurableEvent<> spanishEvent;
    engine::ConfigurableEvent<> englishEvent;

    // 0 raises spanishEvent, 1 englishEvent; any other index raises nothing.
    void ChangeLanguage(int languageIndex) override;

    static void Describe(engine::TypeBuilder<TranslateMeEvents>& t);
};

}  // namespace Tumbalo::NewClass
