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

// A text per language written into a label exactly, with nothing appended. Its list may be
// filled by code at run time (the colouring palette names its colours this way).
class TranslateMeTextV2 : public TranslateMe {
public:
    engine::Ref<engine::Text> textInterface;
    std::vector<std::string> textList;

    const engine::Ref<engine::Text>& TextInterface() const { return textInterface; }
    void SetTextInterface(engine::Ref<engine::Text> value) { textInterface = value; }
    const std::vector<std::string>& TextList() const { return textList; }
    void SetTextList(std::vector<std::string> value) { textList = std::move(value); }

    void ChangeLanguage(int languageIndex) override;

    static void Describe(engine::TypeBuilder<TranslateMeTextV2>& t);
};

}  // namespace Tumbalo::NewClass
