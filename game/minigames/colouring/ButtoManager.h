#pragma once

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"
#include "game/minigames/colouring/ButtonData.h"

namespace engine {
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::ColorMiniGame {

class ButtonColorObject;

// The palette: fills its buttons from `buttonsData` when created, moves the marker onto the
// picked button and scrolls the column of buttons with the two arrows, within the limits.
class ButtoManager : public engine::SceneComponent {
public:
    engine::Ref<engine::Transform> buttonGrid;
    engine::Ref<engine::Transform> buttonSelection;
    std::vector<ButtonData> buttonsData;
    std::vector<engine::Ref<ButtonColorObject>> buttonsColor;
    engine::Ref<engine::SceneObject> buttonUp;
    engine::Ref<engine::SceneObject> buttonDown;
    float moveAmount = 1.0f;
    float limitBottom = 180.2216f;
    float limitUp = 180.2216f;
    engine::Vector3 newPosition;

    static void Describe(engine::TypeBuilder<ButtoManager>& t);

protected:
    void Awake() override;

private:
    void SetupButton(ButtonColorObject& button, const ButtonData& data);
    void ConnectArrow(const engine::Ref<engine::SceneObject>& arrow, void (ButtoManager::*move)(),
                      const char* field);
    void SetPositionSelectButton(engine::Ref<engine::Transform> button);
    void MoveUpButtons();
    void MoveDownButtons();
    void MoveGridTo(float height);
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
