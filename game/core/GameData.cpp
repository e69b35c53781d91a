/*
 * Checks the language on the way in and on the way out, because the field is also bound directly
 * to scene data and can be filled without the setter.
 */
#include "game/core/GameData.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

Language GameData::LanguageIndex() const {
    // A stored 5 gives a warning and Spanish, but the field keeps the 5, so the next read warns
    // again.
    if (IsLanguage(languageIndex)) return languageIndex;
    engine::Log::Warning(engine::Str("GameData '", Path(), "': languageIndex ",
                                     static_cast<int>(languageIndex),
                                     " is not a language; Spanish is used"));
    return Language::Spanish;
}

void GameData::SetLanguageIndex(Language value) {
    if (!IsLanguage(value)) {
        engine::Log::Warning(engine::Str("GameData.LanguageIndex: ", static_cast<int>(value),
                                         " is not a language; the language stays as it was"));
        return;
    }
    languageIndex = value;
}

void GameData::Describe(engine::TypeBuilder<GameData>& t) {
    t.Field("languageIndex", &GameData::languageIndex)
        .Property("LanguageIndex", &GameData::LanguageIndex, &GameData::SetLanguageIndex);
}

}  // namespace Tumbalo::NewClass
