#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

struct PointerEvent;

// Pressed and released notices for colliders. When the primary pointer goes down where nothing
// drawn over the world covers it (Input::IsCovered: the UI's raycast targets), the main
// camera's ray through it picks the top-most collider: 2D colliders where the ray meets their
// plane, 3D box colliders by ray cast; the one nearest the camera wins, and of equal depth the
// later one in depth-first scene order (drawn on top). Every component of that object gets
// OnPointerDown, disabled ones too. When the pointer comes up, wherever it is, the same object
// gets OnPointerUp. Deactivated or destroyed objects get nothing, so a release that comes while
// the pressed object is inactive is lost. A press that comes while another is held releases the
// held one first.
class PointerNotices final : public WorldService {
public:
    explicit PointerNotices(World& world);

    // The object whose enabled collider is top-most under a screen point, or nullptr (also
    // without a main camera).
    SceneObject* ObjectUnderPointer(Vector2 screenPoint) const;
    // The object that got the press being held, or nullptr.
    SceneObject* PressedObject() const { return pressed.Get(); }

private:
    void OnPointer(const PointerEvent& event);
    void Release();
    void Notify(SceneObject& object, bool down);

    World& world;
    Ref<SceneObject> pressed;
};

}  // namespace engine
