#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"
#include "game/minigames/drag_drop/LoadImageOptions.h"
#include "game/practice/Options.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class SceneObjectData;
class SceneObjectDataArray;
class SceneObjectDataArrayX2;
}  // namespace Tumbalo::NewClass

namespace Tumbalo::NewClass::DragAndDropMiniGames {

class ACounter;
class SceneObject;

// The drag-and-drop counting game: objects dealt to random start places, loaded with pictures
// or colours, dragged onto counters. Every drop is checked: all counters complete wins; until
// then every N-th drop (N objects) lays the objects out again.
//
// Each activation, and ResetGame, runs the reset: the objects shrink, the counters reset 0.1 s
// later, then the objects are dealt and loaded, and each comes in 1 s after that.
class SetupDragDropMiniGame : public engine::SceneComponent {
public:
    static constexpr float kShrinkPause = 0.1f;
    static constexpr float kComeInDelay = 1.0f;

    bool winGame = false;
    engine::ConfigurableEvent<> WinEvent;
    // The topic of the screen, for scene data; the game does not use it.
    Options menuOptions = Options::Vowels;
    LoadImageOptions loadImageOptions = LoadImageOptions::None;
    std::int32_t countObject = 0;
    std::vector<engine::Ref<ACounter>> counterCountroller;
    std::vector<engine::Ref<engine::Transform>> initialsPosition;
    std::vector<engine::Ref<engine::Transform>> initialsPositionList;
    // The draggable objects, each carrying a SceneObject.
    std::vector<engine::Ref<engine::Transform>> sceneObjects;
    std::int32_t selectedColor = 0;
    std::vector<engine::Color> colorArray;
    std::vector<engine::Color> colorList;
    // Picture groups for SameImage, one set for both languages.
    engine::Ref<SceneObjectDataArrayX2> sizesObjectsArray;
    // One list per language each, for SetupOneObject.
    std::vector<engine::Ref<SceneObjectDataArray>> farmAnimalsArray;
    std::vector<engine::Ref<SceneObjectDataArray>> domesticAnimalsArray;
    std::vector<engine::Ref<SceneObjectDataArray>> wildAnimalsArray;
    std::vector<engine::Ref<SceneObjectDataArray>> answerListOfList;
    std::vector<engine::Ref<SceneObjectData>> answersList;
    std::int32_t image = 0;
    std::int32_t selectedObject = 0;
    std::int32_t randomPosition = 0;

    Options MenuOptions() const { return menuOptions; }
    void SetMenuOptions(Options value) { menuOptions = value; }

    // Starts a reset sequence; one already running goes on.
    void ResetGame();
    // After a drop: the win, or one more drop counted.
    void CheckCounter();

    static void Describe(engine::TypeBuilder<SetupDragDropMiniGame>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::FrameTask ResetSequence();
    // True when every counter is complete (and when there are none).
    bool CheckAllCounterComplete() const;
    void CountObject();
    void ScaleObjectsZero();
    void SetupInitialPositionObjects();
    void LoadImage();
    void LoadSameImage(const std::vector<SceneObject*>& objects);
    void LoadColors(const std::vector<SceneObject*>& objects);
    void LoadOneAnimalPerKind(const std::vector<SceneObject*>& objects);

    // The SceneObject of every entry of sceneObjects, in order; empty (and reported) when an
    // entry is missing or carries none, so the step that asked does nothing.
    std::vector<SceneObject*> DraggableObjects(const char* step);
    bool HasLiveCounter() const;
    // The object's picture, or nullptr (reported) when it has none.
    engine::SpriteRenderer* PictureOf(const SceneObject& object);

    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
