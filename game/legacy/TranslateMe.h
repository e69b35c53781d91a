#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::OldClass {

// A label of the quiz in both languages (index 0 Spanish, 1 English); it shows the quiz's
// current language when the quiz relabels the screen.
class TranslateMe : public engine::SceneComponent {
public:
    engine::Ref<engine::Text> tittleButton;
    std::vector<std::string> tittleString;

    void ChangeLanguage();

    static void Describe(engine::TypeBuilder<TranslateMe>& t);

private:
    game::DataFaults faults;
};

}  // namespace Tumbalo::OldClass
