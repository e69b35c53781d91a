/*
 * Moves a content rectangle after a dragged pointer. BeginDrag records where the pointer and the
 * content start; Drag places the content at that start plus the pointer's whole movement. Both go
 * through the `dragging` flag, so a Drag without an accepted BeginDrag does nothing. Pointer,
 * content and viewport are compared in the space of the content's parent. In clamped mode
 * ClampShift corrects the wanted position before it is applied.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// Keeps [lo, hi] covering [viewLo, viewHi] when larger, inside it when smaller.
float AxisShift(float lo, float hi, float viewLo, float viewHi) {
    if (hi - lo >= viewHi - viewLo) {
        // At most one edge can be uncovered here: content 10..210 in a view 0..100 shifts by -10,
        // content -150..50 by 50.
        if (lo > viewLo) return viewLo - lo;
        if (hi < viewHi) return viewHi - hi;
    } else {
        if (lo < viewLo) return viewLo - lo;
        if (hi > viewHi) return viewHi - hi;
    }
    return 0;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetSceneObject().GetRectTransform();
}

Vector2 ScrollRect::ToContentParent(Vector2 screen) const {
    const Transform* parent = content->Parent();
    const Vector3 p{screen.x, screen.y, 0};
    return (parent ? parent->InverseTransformPoint(p) : p).XY();
}

void ScrollRect::BeginDrag(Vector2 screen) {
    dragging = false;
    if (!content || !IsActiveAndEnabled()) return;
    dragging = true;
    pointerStart = ToContentParent(screen);
    contentStart = content->AnchoredPosition();
}

void ScrollRect::Drag(Vector2 screen) {
    if (!dragging || !content) return;
    const Vector2 delta = ToContentParent(screen) - pointerStart;
    Vector2 anchored = content->AnchoredPosition();
    // Counted from the start of the drag, so overshoot is not stored up: with the clamp stopping
    // at 50, a pointer moved by 80 and then back to 40 puts the content at 40.
    if (horizontal) anchored.x = contentStart.x + delta.x;
    if (vertical) anchored.y = contentStart.y + delta.y;
    if (movementType == ScrollMovement::Clamped) {
        const Vector2 shift = ClampShift(anchored);
        if (horizontal) anchored.x += shift.x;
        if (vertical) anchored.y += shift.y;
    }
    content->SetAnchoredPosition(anchored);
}

// How far the content at `anchored` must move to obey the clamp, in its parent's units.
Vector2 ScrollRect::ClampShift(Vector2 anchored) const {
    const RectTransform* view = Viewport();
    if (!view || view == content.Get()) return {};
    const Vector2 saved = content->AnchoredPosition();
    // The transform works out the local position for the trial anchor; the real anchor is put back
    // at once, as this call only reports a shift.
    content->SetAnchoredPosition(anchored);
    const Vector3 local = content->LocalPosition();
    content->SetAnchoredPosition(saved);
    const Rect r = content->GetRect();
    const Vector3 s = content->LocalScale();
    // The rectangle's offset scales too: x -50 at scale 2 and local x 30 puts the left edge at
    // -70.
    const Vector2 lo{local.x + r.x * s.x, local.y + r.y * s.y};
    const Vector2 hi{lo.x + r.width * s.x, lo.y + r.height * s.y};

    Vector3 corners[4];
    view->GetWorldCorners(corners);
    const Transform* parent = content->Parent();
    Vector2 viewLo{1e30f, 1e30f}, viewHi{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        const Vector2 p = (parent ? parent->InverseTransformPoint(c) : c).XY();
        viewLo = {std::min(viewLo.x, p.x), std::min(viewLo.y, p.y)};
        viewHi = {std::max(viewHi.x, p.x), std::max(viewHi.y, p.y)};
    }
    return {AxisShift(lo.x, hi.x, viewLo.x, viewHi.x), AxisShift(lo.y, hi.y, viewLo.y, viewHi.y)};
}

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.OnePerObject();
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType);
}

}  // namespace engine
