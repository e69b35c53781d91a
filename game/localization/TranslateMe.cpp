/*
 * Gives the translatable components their common guard: a derived ChangeLanguage asks HasEntry
 * before it indexes a per-language list and leaves its target alone on false.
 */
#include "game/localization/TranslateMe.h"

#include <string>

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

bool TranslateMe::HasEntry(std::size_t size, int languageIndex, std::string_view field) const {
    if (size == 0) return false;
    // With one entry, index 0 passes while index 1 is reported as "(1 entry)"; a negative index is
    // reported too.
    if (languageIndex >= 0 && static_cast<std::size_t>(languageIndex) < size) return true;
    Warn(engine::Str(field, " has no entry for language ", languageIndex, " (", size,
                     size == 1 ? " entry)" : " entries)"));
    return false;
}

void TranslateMe::Warn(std::string_view problem) const {
    faults.Report(*this, std::string(problem));
}

void TranslateMe::Describe(engine::TypeBuilder<TranslateMe>& t) {
    t.Field("isPersistent", &TranslateMe::isPersistent)
        .Operation("ChangeLanguage", &TranslateMe::ChangeLanguage);
}

}  // namespace Tumbalo::NewClass
