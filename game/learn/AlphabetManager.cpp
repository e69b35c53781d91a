/*
 * Drives a letter menu that shows either the words or the syllables of the selected letter.
 * SelectedOption is the central step: it moves the highlight, asks the letter's translateMe to
 * load its content, and refills the syllable buttons. The mode methods set isSyllables, switch the
 * visible menus, and finish in RefreshButtons, which reads the current language, moves the
 * selection off letters that do not fit, and selects again so the content matches. DisplayObjects
 * separately reveals the word tiles through a task that counts the selected letter's content.
 */
#include "game/learn/AlphabetManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/TitleDataArray.h"
#include "game/core/Game.h"
#include "game/learn/AlphabetManagerListener.h"
#include "game/learn/ButtonOption.h"
#include "game/learn/SyllablesButton.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass::Learn::Alphabet {
namespace {

// Returns a reference, so the fallback is a static that outlives the call. With no button the
// result is an empty word, which lets RefreshButtons compare letters without testing for null
// first.
const std::string& WordOf(const engine::Ref<ButtonOption>& button) {
    static const std::string none;
    const ButtonOption* b = button.Get();
    return b ? b->word : none;
}

// Prefers the button's target graphic and falls back to an Image on the button's own object when
// that graphic is missing or of another type. With neither, nothing changes.
void ShowSprite(const engine::Ref<engine::Button>& toggle,
                const engine::Ref<engine::Sprite>& look) {
    engine::Button* button = toggle.Get();
    if (!button) return;
    auto* image = dynamic_cast<engine::Image*>(button->TargetGraphic());
    if (!image) image = button->GetComponent<engine::Image>();
    if (image) image->SetSprite(look);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Switches the whole scene object of each component, not just the component, and skips empty
// references.
template <class T>
void AlphabetManager::SetActiveAll(const std::vector<engine::Ref<T>>& components, bool value) {
    for (const engine::Ref<T>& component : components)
        if (T* c = component.Get()) c->GetSceneObject().SetActive(value);
}

// The listener is given this manager before any selection runs. A vowel menu stops after restoring
// its selection: it has no modes, so it never reaches RefreshButtons from here. Other menus
// re-enter their last mode, which also picks up a language changed while the menu was hidden.
void AlphabetManager::OnEnable() {
    if (AlphabetManagerListener* listener =
            GetWorld().FindFirstObjectByType<AlphabetManagerListener>())
        listener->Search(this);
    if (selectedButton) SelectedOption(selectedButton);
    if (isVowelMenu) return;
    if (isSyllables)
        SyllablesOption();
    else
        WordsOption();
}

void AlphabetManager::OnDisable() {
    // The letter itself stays selected for the next visit; a running display ends with the
    // object's tasks.
    if (ButtonOption* letter = selectedButton.Get()) letter->MarkFillers(false);
}

// An empty reference is reported and leaves the current selection as it was. Selecting the letter
// that is already selected is not skipped: it loads the content again, which RefreshButtons relies
// on.
void AlphabetManager::SelectedOption(engine::Ref<ButtonOption> button) {
    ButtonOption* letter = button.Get();
    if (!letter) {
        faults.Report(*this,
                      "SelectedOption needs a letter button and was given none; nothing changes");
        return;
    }
    // The old letter must be cleared before the new one is marked. When both are the same button,
    // the reverse order would leave it looking unselected.
    if (ButtonOption* previous = selectedButton.Get()) {
        previous->Paint(colorUnSelected, unSelectedButtonColor);
        if (TranslateMeSceneObjectDataArray* filler = previous->translateMe.Get())
            filler->SetSelected(false);
    }
    selectedButton = button;
    letter->Paint(colorSelected, selectedButtonColor);
    if (TranslateMeSceneObjectDataArray* filler = letter->translateMe.Get()) {
        filler->SetSelected(true);
        filler->LoadObject();
    } else {
        faults.Report(*this, engine::Str("every letter button needs a translateMe; '", letter->word,
                                         "' has none, so no words are loaded"));
    }
    // Runs even when translateMe is missing, because the syllables come from the button's own
    // syllableGroup.
    UpdateSyllabes(button);
}

// Uses the stored languageIndex, which RefreshButtons updates; a selection made before that call
// shows the earlier language until RefreshButtons selects again.
void AlphabetManager::UpdateSyllabes(engine::Ref<ButtonOption> button) {
    if (isVowelMenu) return;
    const ButtonOption* letter = button.Get();
    if (!letter) return;
    // One width serves all syllable buttons of a letter: M has its own, Q and CH share one, and
    // the rest use sizeLetterA.
    const float width = letter->word == "M"                           ? sizeLetterM
                        : letter->word == "Q" || letter->word == "CH" ? sizeLetterQ
                                                                      : sizeLetterA;
    // Every button is hidden first, so a letter with fewer syllables, or none, leaves no leftovers
    // from the previous one.
    for (const engine::Ref<SyllablesButton>& syllable : syllablesButtons) {
        if (SyllablesButton* b = syllable.Get()) {
            b->SetSize(engine::Vector2(width, kSyllableHeight));
            b->GetSceneObject().SetActive(false);
        }
    }
    if (letter->syllableGroup.empty()) return;
    const auto language = static_cast<std::size_t>(languageIndex);
    // syllableGroup holds one list per language, indexed by languageIndex. With two lists, index 2
    // is reported and the buttons stay hidden.
    if (language >= letter->syllableGroup.size()) {
        faults.Report(
            *this, engine::Str("the syllables of '", letter->word, "' have no list for language ",
                               static_cast<int>(languageIndex), " (", letter->syllableGroup.size(),
                               " in syllableGroup); none are shown"));
        return;
    }
    const TitleDataArray* group = letter->syllableGroup[language].Get();
    if (!group) return;
    const auto& titles = group->Titles();
    if (titles.size() > syllablesButtons.size())
        faults.Report(*this, engine::Str("'", letter->word, "' has ", titles.size(),
                                         " syllables but there are only ", syllablesButtons.size(),
                                         " syllable buttons; the first ", syllablesButtons.size(),
                                         " are shown"));
    // Stops at the shorter list: 8 titles with 6 buttons fill buttons 0 to 5, after the report
    // above.
    for (std::size_t i = 0; i < std::min(titles.size(), syllablesButtons.size()); ++i) {
        SyllablesButton* b = syllablesButtons[i].Get();
        const TitleData* title = titles[i].Get();
        // An empty entry leaves its button hidden and the others keep their positions, so a gap
        // stays in the row.
        if (!b || !title) continue;
        b->SetupButton(title->Text(), title->Audio());
        b->GetSceneObject().SetActive(true);
    }
}

void AlphabetManager::EnableVowels(bool value) {
    SetActiveAll(buttonsVowels, value);
}

// Both toggles and both menus are set from one flag, so the pressed look always goes with the
// visible menu.
void AlphabetManager::ShowMode(bool syllables) {
    ShowSprite(buttonWords, syllables ? buttonUnPressed : buttonPressed);
    ShowSprite(buttonSyllables, syllables ? buttonPressed : buttonUnPressed);
    Show(menuScrollObjects, !syllables);
    Show(menuScrollSyllables, syllables);
}

void AlphabetManager::WordsOption() {
    // Set before RefreshButtons, which reads it to decide whether vowels are moved.
    isSyllables = false;
    if (selectedButton) SelectedOption(selectedButton);
    EnableVowels(true);
    ShowMode(false);
    RefreshButtons();
}

void AlphabetManager::SyllablesOption() {
    isSyllables = true;
    EnableVowels(false);
    ShowMode(true);
    RefreshButtons();
}

// Returns true only if a new selection was requested. False covers both another letter being
// selected and a list too short for the position; only the second is reported. Position 18, for
// example, needs at least 19 entries.
bool AlphabetManager::MoveVowel(std::string_view vowel, std::size_t position) {
    if (WordOf(selectedButton) != vowel) return false;
    if (position >= unselectedButtons.size()) {
        faults.Report(
            *this, engine::Str("syllables mode moves '", vowel, "' to unselectedButtons[", position,
                               "], but the list holds ", unselectedButtons.size(),
                               " buttons; the selection stays"));
        return false;
    }
    SelectedOption(unselectedButtons[position]);
    return true;
}

// The language is read first because both the visible letters and the syllables filled in by
// SelectedOption depend on it. Any language other than English shows the three extra letters
// again.
void AlphabetManager::RefreshButtons() {
    languageIndex = Game::LanguageIndex();
    const engine::Ref<ButtonOption> spanishOnly[] = {buttonCH, buttonLL, buttonÑ};
    if (languageIndex == Language::English) {
        for (const engine::Ref<ButtonOption>& b : spanishOnly)
            if (ButtonOption* letter = b.Get()) letter->GetSceneObject().SetActive(false);
        // The buttons for CH, LL and Ñ have just been hidden, so a selection on one of them moves
        // to C, L or N. The word is read afresh in each test, after any earlier move.
        if (WordOf(selectedButton) == "CH") SelectedOption(buttonC);
        if (WordOf(selectedButton) == "LL") SelectedOption(buttonL);
        if (WordOf(selectedButton) == "Ñ") SelectedOption(buttonN);
    } else {
        for (const engine::Ref<ButtonOption>& b : spanishOnly)
            if (ButtonOption* letter = b.Get()) letter->GetSceneObject().SetActive(true);
    }
    if (isSyllables) {
        MoveVowel("A", 1);
        MoveVowel("E", 6);
        MoveVowel("I", 10);
        // A moved O is already fully selected by MoveVowel, so the method ends. The other moves
        // fall through and select their new letter once more below.
        if (MoveVowel("O", 18)) return;
        if (!selectedButton) return;
    } else {
        // Having no selection is normal here; going on would make SelectedOption report a missing
        // button.
        if (!selectedButton) return;
        engine::Log::Debug("Boton presionado " + WordOf(selectedButton));
    }
    // Selecting the same letter again reloads its words and syllables for the language read above.
    SelectedOption(selectedButton);
}

// Does nothing while the object is inactive in the hierarchy. The selection methods here do not
// call it themselves.
void AlphabetManager::DisplayObjects() {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    // Ends the previous display first, so two tasks never hide and show the same tiles at once.
    StopTask(display);
    display = StartTask(ShowTiles());
}

// Hides all tiles, waits for that to hold, then reveals the needed ones one per frame. The fitter
// and layout are enabled at the start and disabled at the end; a run stopped midway leaves them
// enabled, and the next complete run switches them off.
engine::FrameTask AlphabetManager::ShowTiles() {
    if (auto* fitter = contentSizeFitterObjects.Get()) fitter->SetEnabled(true);
    if (auto* layout = horizontalLayoutObjects.Get()) layout->SetEnabled(true);
    // Stays 0 if the letter, its translateMe or the content is missing; the task then shows no
    // tiles but still finishes normally.
    size = 0;
    if (const ButtonOption* letter = selectedButton.Get()) {
        const TranslateMeSceneObjectDataArray* filler = letter->translateMe.Get();
        const SceneObjectDataArray* content =
            filler ? filler->GetSceneObjectDataArray().Get() : nullptr;
        if (content) size = static_cast<int>(content->SceneObjectsData().size());
    }
    for (const engine::Ref<SceneObject>& tile : sceneObjects)
        if (SceneObject* t = tile.Get()) t->GetSceneObject().SetActive(false);
    // Empty tile references count as hidden. A tile that something else keeps active holds the
    // task here.
    co_await engine::WaitUntil([this] {
        return std::none_of(sceneObjects.begin(), sceneObjects.end(), [](const auto& tile) {
            return tile && tile->GetSceneObject().ActiveSelf();
        });
    });
    co_await engine::WaitForSeconds(kTilesAfterHiding);
    // With 12 words and 10 tiles, 10 are shown and the difference is reported.
    const std::size_t shown = std::min(static_cast<std::size_t>(size), sceneObjects.size());
    if (shown < static_cast<std::size_t>(size))
        faults.Report(*this, engine::Str("'", WordOf(selectedButton), "' has ", size,
                                         " words but there are only ", sceneObjects.size(),
                                         " word tiles; ", shown, " are shown"));
    for (std::size_t i = 0; i < shown; ++i) {
        if (SceneObject* t = sceneObjects[i].Get()) t->GetSceneObject().SetActive(true);
        // Runs for an empty tile reference too, so a gap in the list still costs one frame.
        co_await engine::WaitForEndOfFrame();
    }
    // Switched off only after the last tile is active, so the layout can still place each tile as
    // it appears.
    if (auto* fitter = contentSizeFitterObjects.Get()) fitter->SetEnabled(false);
    if (auto* layout = horizontalLayoutObjects.Get()) layout->SetEnabled(false);
}

void AlphabetManager::CallHorizontalLayoutToOrigin() {
    horizontalLayoutToOriginEvent.Invoke();
}

void AlphabetManager::ChangeLanguage(int /*languageIndex*/) {}

void AlphabetManager::Describe(engine::TypeBuilder<AlphabetManager>& t) {
    using A = AlphabetManager;
    // size and languageIndex are listed as fields, but ShowTiles and RefreshButtons overwrite
    // whatever value was stored in them.
    t.Field("unselectedButtons", &A::unselectedButtons)
        .Field("sceneObjects", &A::sceneObjects)
        .Field("syllablesButtons", &A::syllablesButtons)
        .Field("colorSelected", &A::colorSelected)
        .Field("colorUnSelected", &A::colorUnSelected)
        .Field("buttonC", &A::buttonC)
        .Field("buttonCH", &A::buttonCH)
        .Field("buttonL", &A::buttonL)
        .Field("buttonLL", &A::buttonLL)
        .Field("buttonN", &A::buttonN)
        .Field("buttonÑ", &A::buttonÑ)
        .Field("buttonsVowels", &A::buttonsVowels)
        .Field("menuScrollObjects", &A::menuScrollObjects)
        .Field("menuScrollSyllables", &A::menuScrollSyllables)
        .Field("buttonPressed", &A::buttonPressed)
        .Field("buttonUnPressed", &A::buttonUnPressed)
        .Field("buttonWords", &A::buttonWords)
        .Field("buttonSyllables", &A::buttonSyllables)
        .Field("isSyllables", &A::isSyllables)
        .Field("isVowelMenu", &A::isVowelMenu)
        .Field("selectedButtonColor", &A::selectedButtonColor)
        .Field("unSelectedButtonColor", &A::unSelectedButtonColor)
        .Field("selectedButton", &A::selectedButton)
        .Field("size", &A::size)
        .Field("languageIndex", &A::languageIndex)
        .Field("sizeLetterA", &A::sizeLetterA)
        .Field("sizeLetterM", &A::sizeLetterM)
        .Field("sizeLetterQ", &A::sizeLetterQ)
        .Field("horizontalLayoutToOriginEvent", &A::horizontalLayoutToOriginEvent)
        .Field("contentSizeFitterObjects", &A::contentSizeFitterObjects)
        .Field("horizontalLayoutObjects", &A::horizontalLayoutObjects)
        .Operation("SelectedOption", &A::SelectedOption)
        .Operation("SyllablesOption", &A::SyllablesOption)
        .Operation("WordsOption", &A::WordsOption)
        .Operation("RefreshButtons", &A::RefreshButtons)
        .Operation("DisplayObjects", &A::DisplayObjects)
        .Operation("CallHorizontalLayoutToOrigin", &A::CallHorizontalLayoutToOrigin)
        .Operation("ChangeLanguage", &A::ChangeLanguage)
        .Operation("UpdateSyllabes", &A::UpdateSyllabes)
        .Operation("EnableVowels", &A::EnableVowels);
}

}  // namespace Tumbalo::NewClass::Learn::Alphabet
