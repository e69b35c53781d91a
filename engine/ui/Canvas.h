#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class RectTransform;
struct Screen;
template <class T>
class TypeBuilder;

// How a canvas turns the screen into its own units.
enum class CanvasScaleMode : int {
    ConstantPixelSize,   // one canvas unit per `scaleFactor` screen pixels
    MatchWidthOrHeight,  // scale between the width and height ratios by `match` (0 width, 1 height)
    Expand,              // the whole reference resolution always fits (canvas grows one way)
    Shrink,              // the reference resolution always covers the screen (canvas shrinks)
};

// An overlay drawn over the world. Its object's rectangle is sized and scaled so that the
// canvas covers the screen and its world space is screen space (pixels, origin bottom left,
// y up): UI objects and the pointer share coordinates. Canvases draw in `sortingOrder` (higher
// on top; equal orders in the order they were enabled). A canvas inside another canvas is part
// of the outer one and is not scaled itself.
class Canvas : public SceneComponent {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    Vector2 referenceResolution{1920, 1080};
    float match = 0.5f;
    float scaleFactor = 1.0f;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // Screen pixels per canvas unit for a screen of that size.
    float ScaleFor(const Screen& screen) const;
    // The scale last applied to the root rectangle.
    float AppliedScale() const { return appliedScale; }
    // True when no canvas lies above this one in the hierarchy.
    bool IsRootCanvas() const;
    // Sizes and places the root rectangle on the screen (done again every render step).
    void ApplyScaler(const Screen& screen);

    static void Describe(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float appliedScale = 1.0f;
    bool warnedNoRect = false;
};

}  // namespace engine
