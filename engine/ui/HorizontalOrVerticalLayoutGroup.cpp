/*
 * Lays children out one after another, with the same code serving rows and columns: axis picks x
 * or y through At, and cross is the other one. ChildSize decides how large a child starts out;
 * PreferredSize adds these sizes up for an enclosing layout, while Arrange uses them to share out
 * or align the spare room and passes positions to Place. AppendInputs reports the settings and,
 * when a size is controlled, the children's preferred sizes, so that Rebuild notices a change in
 * either.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Returns a reference so that one component can be assigned by index; the const overload serves
// reads.
float& At(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float At(const Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}

}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child,
                                                   const TextMetrics& metrics) const {
    Vector2 size = child.Size();
    // Preferred sizes are asked for only when needed, because the question can descend through
    // nested layout groups.
    if (childControlWidth || childControlHeight) {
        const Vector2 preferred = PreferredSizeOf(child.GetSceneObject(), metrics);
        if (childControlWidth) size.x = preferred.x;
        if (childControlHeight) size.y = preferred.y;
    }
    return size;
}

// Sizes add up along the axis and the largest counts across it: children of 50x20 and 30x40 in a
// row with spacing 10 need 90x40 before padding.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize(const TextMetrics& metrics) const {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int cross = 1 - axis;
    float along = 0, across = 0;
    for (const RectTransform* c : children) {
        const Vector2 s = ChildSize(*c, metrics);
        along += At(s, axis);
        across = std::max(across, At(s, cross));
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap round to a huge number.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    Vector2 size;
    At(size, axis) = along;
    At(size, cross) = across;
    return {size.x + padding.Horizontal(), size.y + padding.Vertical()};
}

void HorizontalOrVerticalLayoutGroup::Arrange(const TextMetrics& metrics,
                                              const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    const RectTransform& own = *GetSceneObject().GetRectTransform();
    const Rect rect = own.GetRect();
    const Vector2 inner{rect.width - padding.Horizontal(), rect.height - padding.Vertical()};
    const float left = rect.x + static_cast<float>(padding.left);
    const float top = rect.y + rect.height - static_cast<float>(padding.top);
    const Vector2 align = AlignmentFraction(childAlignment);
    const int cross = 1 - axis;

    std::vector<Vector2> sizes;
    float total = 0;
    for (const RectTransform* c : children) {
        Vector2 s = ChildSize(*c, metrics);
        // Only a controlled size is stretched across; an uncontrolled child keeps its size and is
        // aligned by acrossOffset instead.
        if (Controls(cross) && Expands(cross)) At(s, cross) = At(inner, cross);
        sizes.push_back(s);
        total += At(s, axis);
    }
    const auto n = static_cast<float>(children.size());
    total += spacing * (n - 1);

    // Spare room along the row: shared between the slots, or used to align the whole row.
    const float spare = At(inner, axis) - total;
    // With inner 300, total 240 and 3 children, the spare 60 gives each slot 20 more.
    const float extra = Expands(axis) && spare > 0 ? spare / n : 0;
    // Expansion uses up positive spare room, so the row starts at 0. Otherwise the alignment
    // shifts it, also when it overflows: spare -40 at fraction 0.5 starts it at -20.
    float cursor = Expands(axis) && spare > 0 ? 0 : spare * At(align, axis);

    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        const float slot = At(size, axis) + extra;
        // A controlled child fills its slot, which makes inSlot zero; another child keeps its size
        // and is aligned within the slot.
        if (Controls(axis)) At(size, axis) = slot;
        const float inSlot = (slot - At(size, axis)) * At(align, axis);
        const float acrossOffset = (At(inner, cross) - At(size, cross)) * At(align, cross);
        Vector2 offset;  // from the top left corner of the padded area, y downwards
        At(offset, axis) = cursor + inSlot;
        At(offset, cross) = acrossOffset;
        Place(*children[i], left + offset.x, top - offset.y, size, childControlWidth,
              childControlHeight);
        // Steps by the slot, not the child's size, so with expansion the last slot ends at the
        // padded edge.
        cursor += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::AppendInputs(const TextMetrics& metrics,
                                                   const std::vector<RectTransform*>& children,
                                                   std::vector<float>& values) const {
    // The axis is not listed, as it is fixed by the constructor.
    values.insert(values.end(),
                  {spacing, childControlWidth ? 1.0f : 0.0f, childControlHeight ? 1.0f : 0.0f,
                   childForceExpandWidth ? 1.0f : 0.0f, childForceExpandHeight ? 1.0f : 0.0f});
    // Without control Arrange never reads preferred sizes, and the children's own sizes are
    // already among the common inputs.
    if (!childControlWidth && !childControlHeight) return;
    for (const RectTransform* c : children) {
        const Vector2 p = PreferredSizeOf(c->GetSceneObject(), metrics);
        values.insert(values.end(), {p.x, p.y});
    }
}

// OnePerObject is left to the concrete group, as HorizontalLayoutGroup does.
void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Property("Spacing", &HorizontalOrVerticalLayoutGroup::Spacing,
                  &HorizontalOrVerticalLayoutGroup::SetSpacing);
}

}  // namespace engine
