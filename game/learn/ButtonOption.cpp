#include "game/learn/ButtonOption.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/content/TitleDataArray.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/localization/TranslateMeSceneObjectDataArrayofArray.h"

namespace Tumbalo::NewClass::Learn {

void ButtonOption::CallOptionEvent() {
    optionEvent.Invoke();
}

void ButtonOption::Paint(engine::Color color, engine::ColorBlock& workingCopy) const {
    // An option without a button (the one list of a screen without choices) has nothing to mark.
    engine::Button* target = button.Get();
    if (!target) return;
    workingCopy = target->Colors();
    workingCopy.normalColor = color;
    workingCopy.pressedColor = color;
    target->SetColors(workingCopy);
}

void ButtonOption::MarkFillers(bool selected) const {
    if (TranslateMeSceneObjectDataArray* filler = translateMe.Get()) filler->SetSelected(selected);
    if (TranslateMeSceneObjectDataArrayofArray* filler = translateMeArray.Get())
        filler->SetSelected(selected);
}

void ButtonOption::Describe(engine::TypeBuilder<ButtonOption>& t) {
    using B = ButtonOption;
    // A property's value travels as one scalar, so the list property SyllableGroup is reached
    // as a second name of its field.
    t.Field("word", &B::word)
        .Field("button", &B::button)
        .Field("syllableGroup", &B::syllableGroup)
        .Field("SyllableGroup", &B::syllableGroup)
        .Field("translateMe", &B::translateMe)
        .Field("translateMeArray", &B::translateMeArray)
        .Field("optionEvent", &B::optionEvent)
        .Property("Word", &B::Word, &B::SetWord)
        .Property("Button", &B::GetButton, &B::SetButton)
        .Property("TranslateMe", &B::GetTranslateMe, &B::SetTranslateMe)
        .Property("TranslateMeArray", &B::TranslateMeArray, &B::SetTranslateMeArray)
        .Operation("CallOptionEvent", &B::CallOptionEvent);
}

}  // namespace Tumbalo::NewClass::Learn
