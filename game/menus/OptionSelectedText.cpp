/*
 * Recolours a group of text labels when one is picked, then raises an event. Colours go straight
 * to the labels, and no lookup fills a missing selectedOption.
 */
#include "game/menus/OptionSelectedText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace Tumbalo::NewClass {

void OptionSelectedText::SelectedOption() {
    engine::Text* chosen = selectedOption.Get();
    for (const engine::Ref<engine::Text>& entry : unselectedOptions) {
        engine::Text* other = entry.Get();
        if (other && other != chosen) other->SetColor(colorUnSelected);
    }
    if (chosen) chosen->SetColor(colorSelected);
    // Listeners run after the recolouring, and also when there is no chosen label to mark.
    eventSelected.Invoke();
}

void OptionSelectedText::Describe(engine::TypeBuilder<OptionSelectedText>& t) {
    using O = OptionSelectedText;
    t.Field("selectedOption", &O::selectedOption)
        .Field("unselectedOptions", &O::unselectedOptions)
        .Field("colorSelected", &O::colorSelected)
        .Field("colorUnSelected", &O::colorUnSelected)
        .Field("eventSelected", &O::eventSelected)
        .Operation("SelectedOption", &O::SelectedOption);
}

}  // namespace Tumbalo::NewClass
