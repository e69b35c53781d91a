#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/ui/ColorBlock.h"
#include "game/core/DataFaults.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class CallbackNameList;
class ScaleAnimation;
class SceneObject;
class Vector3Data;
}  // namespace Tumbalo::NewClass

namespace Tumbalo::NewClass::Learn {

class ButtonOption;

// The controller of a learn screen: a row of option buttons and a set of display tiles.
// Choosing an option marks its button, loads its content into the tiles in the current
// language and shows as many tiles as it has things; touching a tile highlights it. The
// numbers screen shows the first n tiles, scaled for n, and tells the grid the count.
class LearnManager : public engine::SceneComponent {
public:
    std::vector<engine::Ref<ButtonOption>> unselectedButtons;
    std::vector<engine::Ref<SceneObject>> sceneObjects;
    engine::Ref<SceneObject> selectedObject;
    // Index-parallel to sceneObjects; entries may be empty.
    std::vector<engine::Ref<ScaleAnimation>> sceneObjectsScaleAnimations;
    engine::Color colorSelected;
    engine::Color colorUnSelected;
    engine::ColorBlock selectedButtonColor;
    engine::ColorBlock unSelectedButtonColor;
    engine::Ref<ButtonOption> selectedButton;
    engine::Ref<engine::RectTransform> objectScroll;
    // The scroll position kept while the screen is away; all zero means none.
    engine::Vector3 lastPosition;
    bool centeredMenu = false;
    bool sizeScreen = false;
    engine::Ref<engine::Transform> smallSize;
    engine::Ref<engine::Transform> normalSize;
    engine::Ref<engine::Transform> bigSize;
    // Entry n-1 is the tile scale when n tiles are shown.
    std::vector<engine::Ref<Vector3Data>> sizeData;
    engine::Ref<engine::SceneObject> gridLayout;
    engine::Ref<CallbackNameList> gridLayoutEventTriggers;
    engine::ConfigurableEvent<> horizontalLayoutToOriginEvent;
    int size = 0;
    std::string nameEvent;

    // Marks the option selected, every other one not, and loads its content.
    void SelectedOption(engine::Ref<ButtonOption> selectedButton);
    // Marks option `index` selected and raises its optionEvent; loads nothing and does not
    // remember it as the selection.
    void SelectedOptionIndex(int index);
    // Records the tile; on a centred menu also colours (and with `scale` sizes) it and the rest.
    void SelectedObject(engine::Ref<SceneObject> selectedObject, bool scale);
    // Shows as many tiles as the selected option has things.
    void DisplayObjects();
    // Numbers screen: shows `numberIndex` tiles at the scale for that count and tells the grid.
    void UpdateObjectsNumbers(int numberIndex);
    // Sizes screen: the first three tiles to normal, small and big.
    void InitializeScreenSize();
    void CallHorizontalLayoutToOrigin();

    static void Describe(engine::TypeBuilder<LearnManager>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every option button and every tile of the loaded scenes, for scene data to call.
    void SearchObjects();
    // Gives the first three tiles the given sizes, when the list has three scale animators.
    void SizeFirstThree(const engine::Ref<engine::Transform> (&sizes)[3], const char* step);
    ScaleAnimation* TileScale(std::size_t tile) const;

    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::Learn
