/*
 * Decides when a layout must run again and supplies what the concrete groups share. Rebuild takes
 * the children from LayoutChildren, has Gather flatten what the layout reads into ids and floats,
 * and compares that with the last result; on a difference the subclass's Arrange positions the
 * children through Place. PreferredSizeOf connects nested layouts, since a group may ask it about
 * its children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ComponentWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

// An enabled group decides even if its answer is zero; graphics are consulted only when there is
// no such group.
Vector2 PreferredSizeOf(const SceneObject& object, const TextMetrics& metrics) {
    const LayoutGroup* group = nullptr;
    ForEachComponentOf<const LayoutGroup>(object, [&](const LayoutGroup& g) {
        if (!group && g.Enabled()) group = &g;
    });
    if (group) return group->PreferredSize(metrics);
    Vector2 size;
    ForEachComponentOf<const Graphic>(object, [&](const Graphic& g) {
        // Once a graphic has given a positive width or height, later ones are not measured.
        if (g.Enabled() && size.x <= 0 && size.y <= 0) size = g.PreferredSize(metrics);
    });
    return size;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const SceneObject& self = GetSceneObject();
    for (int i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.Child(i);
        // Skipped children take up no cell or slot, so the others close the gap.
        if (!child.ActiveSelf() || child.IsDestroyed()) continue;
        if (RectTransform* r = child.GetRectTransform()) children.push_back(r);
    }
    return children;
}

LayoutGroup::Inputs LayoutGroup::Gather(const TextMetrics& metrics,
                                        const std::vector<RectTransform*>& children) const {
    Inputs in;
    const RectTransform* own = GetSceneObject().GetRectTransform();
    const Vector2 size = own ? own->Size() : Vector2{};
    const Vector2 pivot = own ? own->Pivot() : Vector2{};
    in.values = {size.x,
                 size.y,
                 pivot.x,
                 pivot.y,
                 static_cast<float>(padding.left),
                 static_cast<float>(padding.right),
                 static_cast<float>(padding.top),
                 static_cast<float>(padding.bottom),
                 static_cast<float>(childAlignment)};
    for (const RectTransform* c : children) {
        // The ids reveal a replaced or reordered child even when all the numbers match.
        in.children.push_back(c->GetSceneObject().Id());
        const Vector2 s = c->Size(), p = c->Pivot(), amin = c->AnchorMin(), amax = c->AnchorMax();
        in.values.insert(in.values.end(), {s.x, s.y, p.x, p.y, amin.x, amin.y, amax.x, amax.y});
    }
    AppendInputs(metrics, children, in.values);
    return in;
}

bool LayoutGroup::Rebuild(const TextMetrics& metrics) {
    if (!GetSceneObject().GetRectTransform()) return false;
    std::vector<RectTransform*> children = LayoutChildren();
    // Testing built first spares a dirty group this comparison and its measuring.
    if (built && Gather(metrics, children) == last) return false;
    Arrange(metrics, children);
    // What the layout itself wrote (the children's sizes) is part of the state it leaves.
    last = Gather(metrics, children);
    built = true;
    return true;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, Vector2 size, bool setWidth,
                        bool setHeight) {
    // Sizes must be set before the position, which is worked out from the size the child actually
    // ends up with.
    if (setWidth) child.SetSizeWithCurrentAnchors(0, size.x);
    if (setHeight) child.SetSizeWithCurrentAnchors(1, size.y);
    const Vector2 actual = child.Size();
    const Vector2 pivot = child.Pivot();
    const float z = child.LocalPosition().z;
    // The position is that of the pivot: left 10, top 200, size 100x40 and a centred pivot give x
    // 60 and y 180. The child's z is kept.
    child.SetLocalPosition({left + pivot.x * actual.x, top - (1.0f - pivot.y) * actual.y, z});
}

// Relies on the enum running in rows of three, left to right and then top to bottom: value 5 is
// column 2, row 1, giving (1, 0.5).
Vector2 LayoutGroup::AlignmentFraction(TextAlignment a) {
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Operation("SetDirty", &LayoutGroup::SetDirty);
}

}  // namespace engine
