/*
 * Derives a rectangle and a local position from the anchors, pivot, offsets and the parent's
 * rectangle, which leads up the hierarchy through GetRect. During a read-only walk each rectangle
 * is stored with the walk's number and reused while that number is current. Setters that affect
 * the rectangle end in Changed(), which moves the walk to a new number.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The read-only walk under way on this thread (0: none), and the last number given.
thread_local std::uint64_t walk = 0;
thread_local std::uint64_t walks = 0;
thread_local int walkDepth = 0;

}  // namespace

RectTransform::ReadOnlyWalk::ReadOnlyWalk() {
    // Only the outermost walk takes a number; nested ones share it, and with it the rectangles
    // already remembered.
    if (walkDepth++ == 0) walk = ++walks;
}

RectTransform::ReadOnlyWalk::~ReadOnlyWalk() {
    if (--walkDepth == 0) walk = 0;
}

void RectTransform::Changed() {
    // A new number outdates all remembered rectangles at once without visiting them. Outside a
    // walk GetRect computes afresh, so there is nothing to forget.
    if (walk) walk = ++walks;
}

Rect RectTransform::ParentRect() const {
    const SceneObject* p = owner.Parent();
    const RectTransform* pr = p ? p->GetRectTransform() : nullptr;
    return pr ? pr->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const {
    const Rect parent = ParentRect();
    // Under a parent 200 wide, anchors at 0.25 and 0.75 with a sizeDelta of 10 give 200 * 0.5 + 10
    // = 110.
    return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    if (walk && rememberedIn == walk) return remembered;
    const Vector2 size = Size();
    // The pivot is the origin: at 0.5 on a width of 110, the left edge lies at -55.
    const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (walk) remembered = rect, rememberedIn = walk;
    return rect;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot also picks the point between the anchors: with anchors 0 and 1 and a pivot of
    // 0.25, it is a quarter of the way across the parent.
    const Vector2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                         anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 reference = AnchorReference();
    return {reference.x + anchoredPosition.x, reference.y + anchoredPosition.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The inverse of LocalPosition(): the reference is subtracted, so the anchors stay as they are
    // and only the offset moves.
    const Vector2 reference = AnchorReference();
    anchoredPosition = {position.x - reference.x, position.y - reference.y};
    localZ = position.z;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    // Solves Size() for the delta: a width of 80 under a parent 200 wide, with anchors spanning
    // half of it, needs 80 - 100 = -20. Any axis other than 0 is taken as y.
    if (axis == 0)
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
    Changed();
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = GetRect();
    const Matrix4x4 m = LocalToWorldMatrix();
    corners[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint3x4({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint3x4({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint3x4({r.x + r.width, r.y, 0});
}

void RectTransform::CopyFrom(const Transform& other) {
    // The anchored values are copied, not the position they lead to, so under a parent of another
    // size the rectangle is worked out anew.
    if (const auto* rect = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin = rect->anchorMin;
        anchorMax = rect->anchorMax;
        pivot = rect->pivot;
        anchoredPosition = rect->anchoredPosition;
        sizeDelta = rect->sizeDelta;
        localZ = rect->localZ;
        localRotation = rect->localRotation;
        localScale = rect->localScale;
        Changed();
    } else {
        Transform::CopyFrom(other);
    }
}

}  // namespace engine
