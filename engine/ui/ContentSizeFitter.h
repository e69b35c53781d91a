#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {

class TextMetrics;
template <class T>
class TypeBuilder;

enum class FitMode : int { Unconstrained, PreferredSize };

// Resizes its own rectangle to the preferred size of what it holds (its layout group, or its
// text) along the axes asked. Switched off, the rectangle keeps the size last given.
class ContentSizeFitter : public SceneComponent {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now; true when the size changed. The UI service calls it in the render
    // step, children first.
    bool Fit(const TextMetrics& metrics);

    static void Describe(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace engine
