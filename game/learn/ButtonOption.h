#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Button;
struct ColorBlock;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class TitleDataArray;
class TranslateMeSceneObjectDataArray;
class TranslateMeSceneObjectDataArrayofArray;
}  // namespace Tumbalo::NewClass

namespace Tumbalo::NewClass::Learn {

// One option of a learn screen (a letter, a number, a colour...): its key, the button that
// shows whether it is chosen, and the per-language fillers that put its content on the tiles.
class ButtonOption : public engine::SceneComponent {
public:
    // The option's key; on letter buttons the letter itself ("A", "CH", "Ñ").
    std::string word;
    engine::Ref<engine::Button> button;
    // A letter's syllables, one list per language; empty on other options.
    std::vector<engine::Ref<TitleDataArray>> syllableGroup;
    engine::Ref<TranslateMeSceneObjectDataArray> translateMe;
    engine::Ref<TranslateMeSceneObjectDataArrayofArray> translateMeArray;
    engine::ConfigurableEvent<> optionEvent;

    const std::string& Word() const { return word; }
    void SetWord(std::string value) { word = std::move(value); }
    // Get... where the plain name would hide a type inside this class.
    const engine::Ref<engine::Button>& GetButton() const { return button; }
    void SetButton(engine::Ref<engine::Button> value) { button = value; }
    const std::vector<engine::Ref<TitleDataArray>>& SyllableGroup() const { return syllableGroup; }
    void SetSyllableGroup(std::vector<engine::Ref<TitleDataArray>> value) {
        syllableGroup = std::move(value);
    }
    const engine::Ref<TranslateMeSceneObjectDataArray>& GetTranslateMe() const {
        return translateMe;
    }
    void SetTranslateMe(engine::Ref<TranslateMeSceneObjectDataArray> value) { translateMe = value; }
    const engine::Ref<TranslateMeSceneObjectDataArrayofArray>& TranslateMeArray() const {
        return translateMeArray;
    }
    void SetTranslateMeArray(engine::Ref<TranslateMeSceneObjectDataArrayofArray> value) {
        translateMeArray = value;
    }

    void CallOptionEvent();

    // For the screen controllers. Gives the button `color` as its normal and pressed colour,
    // keeping the rest of its block as it had it; the block given back is copied to
    // `workingCopy`. Without a button nothing changes.
    void Paint(engine::Color color, engine::ColorBlock& workingCopy) const;
    // Sets or clears the `selected` flag of both fillers, each if present.
    void MarkFillers(bool selected) const;

    static void Describe(engine::TypeBuilder<ButtonOption>& t);
};

}  // namespace Tumbalo::NewClass::Learn
