#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/localization/TranslateMe.h"

namespace engine {
class Text;
}

namespace Tumbalo::NewClass {

// A text per language, written into a label followed by one space and `aditionalText` (a
// count, a name): "Cuenta 3". An empty aditionalText leaves the trailing space.
class TranslateMeText : public TranslateMe {
public:
    engine::Ref<engine::Text> textInterface;
    std::vector<std::string> textArray;
    std::string aditionalText;

    const std::vector<std::string>& TextArray() const { return textArray; }
    void SetTextArray(std::vector<std::string> value) { textArray = std::move(value); }
    const std::string& AditionalText() const { return aditionalText; }
    void SetAditionalText(std::string value) { aditionalText = std::move(value); }

    void ChangeLanguage(int languageIndex) override;
    // The same as a language change, for scene data that refreshes after setting AditionalText.
    void RefreshText(int languageIndex);

    static void Describe(engine::TypeBuilder<TranslateMeText>& t);
};

}  // namespace Tumbalo::NewClass
