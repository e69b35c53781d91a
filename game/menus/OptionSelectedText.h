#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Marks one text label of a group as the chosen one by its text colour.
class OptionSelectedText : public engine::SceneComponent {
public:
    engine::Ref<engine::Text> selectedOption;
    // The whole group; may list the chosen one too.
    std::vector<engine::Ref<engine::Text>> unselectedOptions;
    engine::Color colorSelected{1, 1, 1, 1};
    engine::Color colorUnSelected{1, 1, 1, 1};
    engine::ConfigurableEvent<> eventSelected;

    // The others first, the chosen one last.
    void SelectedOption();

    static void Describe(engine::TypeBuilder<OptionSelectedText>& t);
};

}  // namespace Tumbalo::NewClass
