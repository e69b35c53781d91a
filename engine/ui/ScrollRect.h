#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class RectTransform;
template <class T>
class TypeBuilder;

enum class ScrollMovement : int { Unrestricted, Clamped };

// Lets a drag that starts on it (or on anything inside it) move its `content` along the
// allowed axes, following the pointer one to one. Clamped: content larger than the viewport
// always covers it, content smaller stays inside it. The content stops where it is released.
class ScrollRect : public SceneComponent {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;

    bool IsDragging() const { return dragging; }
    // Screen positions of the pointer; the event system calls these.
    void BeginDrag(Vector2 screen);
    void Drag(Vector2 screen);
    void EndDrag() { dragging = false; }

    static void Describe(TypeBuilder<ScrollRect>& t);

protected:
    void OnDisable() override { dragging = false; }

private:
    RectTransform* Viewport() const;
    Vector2 ToContentParent(Vector2 screen) const;
    Vector2 ClampShift(Vector2 anchored) const;

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
};

}  // namespace engine
