#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::BubbleMiniGame {

class BubbleController;

// Lets the bubbles and other screen parts reach the bubble game. It finds the controller only
// when scene data calls Search; until then, and once the controller is gone, every call does
// nothing.
class BubbleControllerListener : public engine::SceneComponent {
public:
    engine::Ref<BubbleController> bubbleController;

    void Search();
    void IncreasePoints();
    void CallAudioEvent();
    void UpdateObjects(int bubbleIndex);
    void CheckBubbleScore(int index);
    void CheckWin();
    void ResetGame();
    void RefreshBubbleChangeLanguage();

    static void Describe(engine::TypeBuilder<BubbleControllerListener>& t);
};

}  // namespace Quirlo::NewClass::BubbleMiniGame
