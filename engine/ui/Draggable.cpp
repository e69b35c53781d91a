/*
 * Moves a UI object with the pointer. BeginDrag records the pointer and the object's anchored
 * position, and each Drag adds the pointer's whole travel since then to that start, so errors
 * don't build up from move to move.
 */
#include "engine/ui/Draggable.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Works in the parent's units, in which anchored positions are given: under a parent scaled by 2,
// a travel of 100 pixels is 50 units.
Vector2 Draggable::ToParent(Vector2 screen) const {
    const Transform* parent = GetTransform().Parent();
    const Vector3 p{screen.x, screen.y, 0};
    return (parent ? parent->InverseTransformPoint(p) : p).XY();
}

void Draggable::BeginDrag(Vector2 screen) {
    // Cleared first, so that after a refused start Drag and EndDrag do nothing.
    dragging = false;
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect || !IsActiveAndEnabled()) return;
    dragging = true;
    pointerStart = ToParent(screen);
    anchoredStart = rect->AnchoredPosition();
    onBeginDrag.Invoke();
}

void Draggable::Drag(Vector2 screen) {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!dragging || !rect) return;
    rect->SetAnchoredPosition(anchoredStart + (ToParent(screen) - pointerStart));
    const auto* parent = dynamic_cast<const RectTransform*>(GetTransform().Parent());
    if (!keepInsideParent || !parent) return;
    // The pivot's place in the parent, moved back inside the parent's rectangle.
    const Vector3 local = rect->LocalPosition();
    const Rect bounds = parent->GetRect();
    const Vector2 inside{std::clamp(local.x, bounds.x, bounds.x + bounds.width),
                         std::clamp(local.y, bounds.y, bounds.y + bounds.height)};
    // Only the overshoot is taken back: with a right bound of 100 and a pivot at 120, the object
    // moves by -20.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (inside - local.XY()));
}

void Draggable::EndDrag() {
    if (!dragging) return;
    // Cleared before the event, so its handlers already see IsDragging as false.
    dragging = false;
    onEndDrag.Invoke();
}

void Draggable::Describe(TypeBuilder<Draggable>& t) {
    t.Field("keepInsideParent", &Draggable::keepInsideParent)
        .Field("onBeginDrag", &Draggable::onBeginDrag)
        .Field("onEndDrag", &Draggable::onEndDrag)
        .Property("IsDragging", &Draggable::IsDragging);
}

}  // namespace engine
