#include "game/localization/TranslateMeText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace Tumbalo::NewClass {

void TranslateMeText::ChangeLanguage(int languageIndex) {
    if (!HasEntry(textArray.size(), languageIndex, "textArray")) return;
    engine::Text* label = textInterface.Get();
    if (!label) {
        Warn("textInterface is not assigned");
        return;
    }
    label->SetText(textArray[static_cast<std::size_t>(languageIndex)] + " " + aditionalText);
}

void TranslateMeText::RefreshText(int languageIndex) {
    ChangeLanguage(languageIndex);
}

void TranslateMeText::Describe(engine::TypeBuilder<TranslateMeText>& t) {
    using T = TranslateMeText;
    // A property's value travels as one scalar, so the list property TextArray is reached as a
    // second name of its field.
    t.Base<TranslateMe>()
        .Field("textInterface", &T::textInterface)
        .Field("textArray", &T::textArray)
        .Field("TextArray", &T::textArray)
        .Field("aditionalText", &T::aditionalText)
        .Property("AditionalText", &T::AditionalText, &T::SetAditionalText)
        .Operation("RefreshText", &T::RefreshText);
}

}  // namespace Tumbalo::NewClass
