/*
 * Sets a rectangle to the preferred size of its contents, width before height, and tells the
 * caller whether anything was written.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

bool ContentSizeFitter::Fit(const TextMetrics& metrics) {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect) return false;
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)
        return false;
    bool changed = false;
    if (horizontalFit == FitMode::PreferredSize) {
        const float width = PreferredSizeOf(GetSceneObject(), metrics).x;
        // The comparison is exact and the size is written only when it differs, so a rectangle
        // that already fits returns false. A caller can use that to tell when sizes have settled.
        if (rect->Size().x != width) {
            rect->SetSizeWithCurrentAnchors(0, width);
            changed = true;
        }
    }
    // Measured again after the width is set: wrapped text is as high as its new width makes it.
    if (verticalFit == FitMode::PreferredSize) {
        const float height = PreferredSizeOf(GetSceneObject(), metrics).y;
        if (rect->Size().y != height) {
            rect->SetSizeWithCurrentAnchors(1, height);
            changed = true;
        }
    }
    // True if either axis was written; an axis left Unconstrained is neither measured nor touched.
    return changed;
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.OnePerObject();
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
