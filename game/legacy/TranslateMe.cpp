/*
 * Puts the text for the game's current language on a label, using the numeric value of that
 * language as the index into the authored texts.
 */
#include "game/legacy/TranslateMe.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void TranslateMe::ChangeLanguage() {
    // An empty list means nothing to translate, so it is not reported.
    if (tittleString.empty()) return;
    Game* game = Game::instance.Get();
    if (!game) return;
    const auto index = static_cast<std::size_t>(game->language);
    // With one text and language value 1, 1 >= 1 holds: the report says 1 text, needs 2.
    if (index >= tittleString.size()) {
        faults.Report(*this, engine::Str("tittleString has ", tittleString.size(),
                                         " texts, needs one per language (", index + 1,
                                         "); the label keeps its text"));
        return;
    }
    if (engine::Text* label = tittleButton.Get()) label->SetText(tittleString[index]);
}

void TranslateMe::Describe(engine::TypeBuilder<TranslateMe>& t) {
    t.Field("tittleButton", &TranslateMe::tittleButton)
        .Field("tittleString", &TranslateMe::tittleString)
        .Operation("ChangeLanguage", &TranslateMe::ChangeLanguage);
}

}  // namespace Tumbalo::OldClass
