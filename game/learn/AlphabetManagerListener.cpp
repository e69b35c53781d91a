/*
 * Passes calls from scene data on to a single held manager reference, which Search or
 * SearchContext must fill first. Each forwarding method resolves that reference again at the
 * moment of the call, so nothing is queued: a call made before a manager is known is dropped
 * without a report.
 */
#include "game/learn/AlphabetManagerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/learn/AlphabetManager.h"
#include "game/learn/ButtonOption.h"

namespace Tumbalo::NewClass::Learn::Alphabet {

void AlphabetManagerListener::Search(engine::Ref<AlphabetManager> manager) {
    alphabetManager = manager;
}

// Assigns whatever the lookup gives, unchecked, so the result replaces a manager handed in earlier
// through Search.
void AlphabetManagerListener::SearchContext() {
    alphabetManager = GetWorld().FindFirstObjectByType<AlphabetManager>();
}

void AlphabetManagerListener::SelectedOption(engine::Ref<ButtonOption> selectedButton) {
    if (AlphabetManager* manager = alphabetManager.Get()) manager->SelectedOption(selectedButton);
}

void AlphabetManagerListener::DisplayObjects() {
    if (AlphabetManager* manager = alphabetManager.Get()) manager->DisplayObjects();
}

void AlphabetManagerListener::RefreshButtons() {
    if (AlphabetManager* manager = alphabetManager.Get()) manager->RefreshButtons();
}

void AlphabetManagerListener::SyllablesOption() {
    if (AlphabetManager* manager = alphabetManager.Get()) manager->SyllablesOption();
}

void AlphabetManagerListener::WordsOption() {
    if (AlphabetManager* manager = alphabetManager.Get()) manager->WordsOption();
}

void AlphabetManagerListener::ChangeLanguage(int /*languageIndex*/) {}

// Raises the manager's event directly instead of calling its method of the same name, so code
// added to that method would not run on this path.
void AlphabetManagerListener::CallHorizontalLayoutToOrigin() {
    if (AlphabetManager* manager = alphabetManager.Get())
        manager->horizontalLayoutToOriginEvent.Invoke();
}

// The strings are the names scene data uses, so they must stay the same when a C++ member is
// renamed.
void AlphabetManagerListener::Describe(engine::TypeBuilder<AlphabetManagerListener>& t) {
    using L = AlphabetManagerListener;
    t.Field("alphabetManager", &L::alphabetManager)
        .Operation("Search", &L::Search)
        .Operation("SearchContext", &L::SearchContext)
        .Operation("SelectedOption", &L::SelectedOption)
        .Operation("DisplayObjects", &L::DisplayObjects)
        .Operation("RefreshButtons", &L::RefreshButtons)
        .Operation("SyllablesOption", &L::SyllablesOption)
        .Operation("WordsOption", &L::WordsOption)
        .Operation("ChangeLanguage", &L::ChangeLanguage)
        .Operation("CallHorizontalLayoutToOrigin", &L::CallHorizontalLayoutToOrigin);
}

}  // namespace Tumbalo::NewClass::Learn::Alphabet
