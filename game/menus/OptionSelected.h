#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/ColorBlock.h"

namespace engine {
class Button;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Marks one button of a group as the chosen one by the normal and pressed colours of its colour
// block; the other colours of every block stay as they are.
class OptionSelected : public engine::SceneComponent {
public:
    // This option's button: the button of its own object when not set.
    engine::Ref<engine::Button> selectedButton;
    // The whole group; may list the chosen one too.
    std::vector<engine::Ref<engine::Button>> unselectedButtons;
    engine::Color colorSelected{1, 1, 1, 1};
    engine::Color colorUnSelected{1, 1, 1, 1};
    // Working copies of the last blocks written.
    engine::ColorBlock selectedButtonColor;
    engine::ColorBlock unSelectedButtonColor;
    engine::ConfigurableEvent<> eventSelected;

    // The others first, the chosen one last, so it ends marked even when the group lists it.
    void SelectedOption();

    static void Describe(engine::TypeBuilder<OptionSelected>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass
