/*
 * Repaints a group of buttons so that one stands out, then raises an event. Awake settles which
 * button is this option's own; SelectedOption writes a recoloured block to the other buttons and
 * then to the chosen one.
 */
#include "game/menus/OptionSelected.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tumbalo::NewClass {
namespace {

// The button's block with its normal and pressed colours replaced.
engine::ColorBlock Recoloured(const engine::Button& button, engine::Color colour) {
    engine::ColorBlock block = button.Colors();
    block.normalColor = colour;
    block.pressedColor = colour;
    return block;
}

}  // namespace

void OptionSelected::Awake() {
    // A reference set in scene data wins; the lookup only fills an empty one.
    if (!selectedButton) selectedButton = GetSceneObject().GetComponent<engine::Button>();
}

void OptionSelected::SelectedOption() {
    engine::Button* chosen = selectedButton.Get();
    for (const engine::Ref<engine::Button>& entry : unselectedButtons) {
        engine::Button* other = entry.Get();
        // Skips the chosen button as well as empty entries, so a group that lists it does not
        // paint it unselected first.
        if (!other || other == chosen) continue;
        unSelectedButtonColor = Recoloured(*other, colorUnSelected);
        other->SetColors(unSelectedButtonColor);
    }
    if (chosen) {
        selectedButtonColor = Recoloured(*chosen, colorSelected);
        chosen->SetColors(selectedButtonColor);
    }
    // Raised even when there was no button to mark.
    eventSelected.Invoke();
}

void OptionSelected::Describe(engine::TypeBuilder<OptionSelected>& t) {
    using O = OptionSelected;
    t.Field("selectedButton", &O::selectedButton)
        .Field("unselectedButtons", &O::unselectedButtons)
        .Field("colorSelected", &O::colorSelected)
        .Field("colorUnSelected", &O::colorUnSelected)
        .Field("selectedButtonColor", &O::selectedButtonColor)
        .Field("unSelectedButtonColor", &O::unSelectedButtonColor)
        .Field("eventSelected", &O::eventSelected)
        .Operation("SelectedOption", &O::SelectedOption);
}

}  // namespace Tumbalo::NewClass
