#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "engine/ui/ColorBlock.h"
#include "game/core/DataFaults.h"
#include "game/core/Language.h"

namespace engine {
class Button;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class SceneObject;
class Sprite;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class SceneObject;
}

namespace Tumbalo::NewClass::Learn {
class ButtonOption;
}

namespace Tumbalo::NewClass::Learn::Alphabet {

class SyllablesButton;

// The alphabet screen (and, with isVowelMenu, the vowels screen): one button per letter and two
// modes. In words mode a letter loads the words that begin with it into a row of tiles shown
// one after another; in syllables mode the vowels are hidden and a consonant shows its
// syllables. CH, LL and Ñ exist only in Spanish: in English their buttons are hidden and a
// selection on them moves to C, L and N.
class AlphabetManager : public engine::SceneComponent {
public:
    static constexpr float kSyllableHeight = 221.0f;
    static constexpr float kTilesAfterHiding = 0.1f;

    // Alphabet order; positions 1, 6, 10 and 18 are where syllables mode moves A, E, I and O.
    std::vector<engine::Ref<ButtonOption>> unselectedButtons;
    std::vector<engine::Ref<SceneObject>> sceneObjects;
    std::vector<engine::Ref<SyllablesButton>> syllablesButtons;
    engine::Color colorSelected;
    engine::Color colorUnSelected;
    engine::Ref<ButtonOption> buttonC;
    engine::Ref<ButtonOption> buttonCH;
    engine::Ref<ButtonOption> buttonL;
    engine::Ref<ButtonOption> buttonLL;
    engine::Ref<ButtonOption> buttonN;
    engine::Ref<ButtonOption> buttonÑ;
    std::vector<engine::Ref<ButtonOption>> buttonsVowels;
    engine::Ref<engine::SceneObject> menuScrollObjects;
    engine::Ref<engine::SceneObject> menuScrollSyllables;
    engine::Ref<engine::Sprite> buttonPressed;
    engine::Ref<engine::Sprite> buttonUnPressed;
    engine::Ref<engine::Button> buttonWords;
    engine::Ref<engine::Button> buttonSyllables;
    bool isSyllables = false;
    bool isVowelMenu = false;
    engine::ColorBlock selectedButtonColor;
    engine::ColorBlock unSelectedButtonColor;
    // Kept across deactivation.
    engine::Ref<ButtonOption> selectedButton;
    int size = 0;
    // The language seen at the last refresh; the syllables are read in it.
    Language languageIndex = Language::Spanish;
    float sizeLetterA = 451.0f;
    float sizeLetterM = 504.0f;
    // Also the width for "CH".
    float sizeLetterQ = 572.8f;
    engine::ConfigurableEvent<> horizontalLayoutToOriginEvent;
    // Switched on while the tiles are shown, off afterwards, so the row keeps its layout.
    engine::Ref<engine::ContentSizeFitter> contentSizeFitterObjects;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutObjects;

    // Selects a letter: recolours it and the previous one, loads its words and syllables.
    void SelectedOption(engine::Ref<ButtonOption> selectedButton);
    void SyllablesOption();
    void WordsOption();
    // Adapts the letters to the current language and mode, then selects the letter again.
    void RefreshButtons();
    // Restarts the one-tile-per-frame display of the selected letter's words.
    void DisplayObjects();
    void CallHorizontalLayoutToOrigin();
    // The screen follows the language through RefreshButtons; a language change does nothing.
    void ChangeLanguage(int languageIndex);

    static void Describe(engine::TypeBuilder<AlphabetManager>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateSyllabes(engine::Ref<ButtonOption> button);
    void EnableVowels(bool value);
    template <class T>
    static void SetActiveAll(const std::vector<engine::Ref<T>>& components, bool value);
    // The mode toggles' looks and which row is on show.
    void ShowMode(bool syllables);
    // In syllables mode a selected vowel moves to the consonant after it; true when it moved.
    bool MoveVowel(std::string_view vowel, std::size_t position);
    engine::FrameTask ShowTiles();

    engine::TaskHandle display;
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::Learn::Alphabet
