#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::Learn {
class ButtonOption;
}

namespace Tumbalo::NewClass::Learn::Alphabet {

class AlphabetManager;

// Lets scene data reach the AlphabetManager, which hands itself in when activated (or scene
// data looks it up with SearchContext). Without a manager every call does nothing.
class AlphabetManagerListener : public engine::SceneComponent {
public:
    engine::Ref<AlphabetManager> alphabetManager;

    void Search(engine::Ref<AlphabetManager> manager);
    // The first AlphabetManager of the loaded scenes.
    void SearchContext();
    void SelectedOption(engine::Ref<ButtonOption> selectedButton);
    void DisplayObjects();
    void RefreshButtons();
    void SyllablesOption();
    void WordsOption();
    void ChangeLanguage(int languageIndex);
    void CallHorizontalLayoutToOrigin();

    static void Describe(engine::TypeBuilder<AlphabetManagerListener>& t);
};

}  // namespace Tumbalo::NewClass::Learn::Alphabet
