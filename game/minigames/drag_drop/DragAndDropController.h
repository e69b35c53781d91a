#pragma once

#include "engine/base/Vector2.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass::DragAndDropMiniGames {

class CounterController;

// A whole drag of its object, driven by scene data from the pointer's press, move and release:
// the object keeps its offset to the pointer, and on release glides for a second either onto
// its drop target, which counts it, or back to where the drag began. A release that sends it back
// raises `DropEventIncorrect` at once, so the scene can say "not there" while it glides.
//
// Closeness is the squared distance between the unit directions of the target and the object
// seen from the world origin (0 to 4), compared with the target counter's `Distance`: it
// measures "near" only where the screen is laid out around the origin so that each target's
// direction belongs to it alone.
class DragAndDropController : public engine::SceneComponent {
public:
    static constexpr float kGlideSeconds = 1.0f;

    // The drop target; it carries a CounterController.
    engine::Ref<engine::Transform> target;
    engine::ConfigurableEvent<> DropEventCorrect;
    engine::ConfigurableEvent<> DropEventIncorrect;
    bool dropped = false;
    engine::Vector2 initialPositionObject;
    engine::Vector2 initialPositionMouse;
    engine::Vector2 mousePosition;
    float distanceObjectAndTarget = 2.0f;

    bool Dropped() const { return dropped; }
    void SetDropped(bool value) { dropped = value; }

    // Press: notes where the object and the pointer are.
    void SetInitialPosition();
    // Move: the object follows the pointer at depth 0.
    void Drag();
    // Release: glide onto the target or back.
    void Drop();

    static void Describe(engine::TypeBuilder<DragAndDropController>& t);

private:
    // The pointer in world units through the main camera, or false without a camera.
    bool PointerInWorld(engine::Vector2& out);
    void Land(engine::Ref<CounterController> counter, engine::Ref<engine::Transform> landing);

    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
