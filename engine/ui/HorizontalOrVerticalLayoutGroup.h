#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row (axis 0) or a column (axis 1), `spacing` apart, inside the padding. A child
// keeps its own size unless the group controls that size (it then gets its preferred size, or
// all the room across the row when forced to expand). Forced expansion along the row shares
// the spare room equally between the children's slots; a child that is not resized sits in its
// slot by the alignment. Without expansion the whole row is placed by the alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }

    Vector2 PreferredSize(const TextMetrics& metrics) const override;

    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis(axis) {}

    void Arrange(const TextMetrics& metrics, const std::vector<RectTransform*>& children) override;
    void AppendInputs(const TextMetrics& metrics, const std::vector<RectTransform*>& children,
                      std::vector<float>& values) const override;

private:
    bool Controls(int a) const { return a == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int a) const { return a == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // A child's size before any expansion: preferred along controlled axes, else its own.
    Vector2 ChildSize(const RectTransform& child, const TextMetrics& metrics) const;

    int axis;
};

}  // namespace engine
