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
    const Vector2 preferred = PreferredSizeOf(GetSceneObject(), metrics);
    const Vector2 current = rect->Size();
    bool changed = false;
    if (horizontalFit == FitMode::PreferredSize && current.x != preferred.x) {
        rect->SetSizeWithCurrentAnchors(0, preferred.x);
        changed = true;
    }
    if (verticalFit == FitMode::PreferredSize && current.y != preferred.y) {
        rect->SetSizeWithCurrentAnchors(1, preferred.y);
        changed = true;
    }
    return changed;
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
