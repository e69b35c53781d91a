#pragma once

#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

// A transform with a rectangle: anchors in the parent's rectangle, a pivot, an anchored
// position and a size delta. The local x and y follow from these and the parent's rectangle,
// so a child stays anchored when its parent is resized.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 v) { anchorMin = v, Changed(); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 v) { anchorMax = v, Changed(); }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 v) { pivot = v, Changed(); }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition = v, Changed(); }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 v) { sizeDelta = v, Changed(); }

    // While one is alive (on this thread), each rectangle is computed once and remembered: a
    // rectangle depends on every rectangle above it, and a walk that only reads them (the UI's
    // drawing) would compute the chain above each object again. A setter called meanwhile
    // forgets them all.
    class ReadOnlyWalk {
    public:
        ReadOnlyWalk();
        ~ReadOnlyWalk();
        ReadOnlyWalk(const ReadOnlyWalk&) = delete;
        ReadOnlyWalk& operator=(const ReadOnlyWalk&) = delete;
    };

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    // Sets the size along one axis (0 x, 1 y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The four world corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 corners[4]) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;
    void CopyFrom(const Transform& other) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    static void Changed();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    float localZ = 0.0f;
    // GetRect's answer in the walk numbered `rememberedIn` (0: none).
    mutable Rect remembered;
    mutable std::uint64_t rememberedIn = 0;
};

}  // namespace engine
