#pragma once

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// Lets its object be grabbed and dragged by the pointer (the object needs a collider). A press
// notes the object's distance from the camera and its offset from the pointer's ray point, so
// the object keeps that offset instead of jumping to the finger. The object stays where it is
// let go: snapping or going home is for the listeners of DropEvent. Disabled, it still notes
// press and release but raises nothing and does not move.
class DragAndDrop : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> DropEvent;
    engine::ConfigurableEvent<> DragEvent;
    bool dragging = false;
    float distance = 0.0f;
    engine::Vector3 startDist;
    engine::Ray ray;
    engine::Vector3 rayPoint;

    bool Dragging() const { return dragging; }
    // True makes the object follow the pointer with the offset and distance of the last press.
    void SetDragging(bool value) { dragging = value; }
    // Puts the object at the pointer's screen position itself (z 0): under the pointer only
    // where world units are screen pixels, as on an overlay canvas.
    void DragObject();

    static void Describe(engine::TypeBuilder<DragAndDrop>& t);

protected:
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    bool warnedNoCamera = false;
};

}  // namespace Quirlo::NewClass::Utils::Events
