#include "game/localization/TranslateMeTextV2.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace Tumbalo::NewClass {

void TranslateMeTextV2::ChangeLanguage(int languageIndex) {
    if (!HasEntry(textList.size(), languageIndex, "textList")) return;
    engine::Text* label = textInterface.Get();
    if (!label) {
        Warn("textInterface is not assigned");
        return;
    }
    label->SetText(textList[static_cast<std::size_t>(languageIndex)]);
}

void TranslateMeTextV2::Describe(engine::TypeBuilder<TranslateMeTextV2>& t) {
    using T = TranslateMeTextV2;
    // A property's value travels as one scalar, so the list property TextList is reached as a
    // second name of its field.
    t.Base<TranslateMe>()
        .Field("textInterface", &T::textInterface)
        .Field("textList", &T::textList)
        .Field("TextList", &T::textList)
        .Property("TextInterface", &T::TextInterface, &T::SetTextInterface);
}

}  // namespace Tumbalo::NewClass
