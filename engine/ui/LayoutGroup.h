#pragma once

#include <vector>

#include "engine/base/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ObjectId.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class RectTransform;
class SceneObject;
class TextMetrics;
template <class T>
class TypeBuilder;

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    float Horizontal() const { return static_cast<float>(left + right); }
    float Vertical() const { return static_cast<float>(top + bottom); }
    bool operator==(const RectOffset&) const = default;
    static void Describe(TypeBuilder<RectOffset>& t);
};

// The size an object would like in a layout: that of its enabled layout group, else of its
// first enabled graphic that has one (a text's measured size, an image's sprite), else none.
Vector2 PreferredSizeOf(const SceneObject& object, const TextMetrics& metrics);

// Places the active children (with a rectangle) of its object. It places them again only when
// something it reads changed since it last did (its rectangle and settings, the children, their
// sizes, pivots, anchors and preferred sizes), so a child moved by an animation stays where it
// was put until the layout has a reason to change. Switched off, it leaves the children where
// it last placed them. Layouts are rebuilt by the UI service in the render step.
class LayoutGroup : public SceneComponent {
public:
    RectOffset padding;
    TextAlignment childAlignment = TextAlignment::UpperLeft;

    // The children it lays out, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size that holds its children with padding and spacing.
    virtual Vector2 PreferredSize(const TextMetrics& metrics) const = 0;
    // Places the children if anything it reads changed; true when it did.
    bool Rebuild(const TextMetrics& metrics);
    // Places the children at the next rebuild whatever happened.
    void SetDirty() { built = false; }

    static void Describe(TypeBuilder<LayoutGroup>& t);

protected:
    // What a layout reads: compared between rebuilds.
    struct Inputs {
        std::vector<ObjectId> children;
        std::vector<float> values;
        bool operator==(const Inputs&) const = default;
    };

    virtual void Arrange(const TextMetrics& metrics,
                         const std::vector<RectTransform*>& children) = 0;
    // Settings and whatever else the subclass reads beyond the common inputs.
    virtual void AppendInputs(const TextMetrics& metrics,
                              const std::vector<RectTransform*>& children,
                              std::vector<float>& values) const = 0;

    // Puts a child's rectangle with its left edge at `left` and top edge at `top` (in this
    // object's local units), resizing it along the axes asked.
    static void Place(RectTransform& child, float left, float top, Vector2 size, bool setWidth,
                      bool setHeight);
    // Where the alignment puts things in spare space: x 0 left .. 1 right, y 0 top .. 1 bottom.
    static Vector2 AlignmentFraction(TextAlignment alignment);

    void OnEnable() override { SetDirty(); }

private:
    Inputs Gather(const TextMetrics& metrics, const std::vector<RectTransform*>& children) const;

    Inputs last;
    bool built = false;
};

}  // namespace engine
