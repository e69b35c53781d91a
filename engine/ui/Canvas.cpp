/*
 * Fits a root canvas to the screen: ScaleFor picks the pixels per canvas unit, and ApplyScaler
 * scales the rectangle by it and divides the screen size by it, so that the two cancel out and the
 * canvas covers the screen. Nested canvases return early and keep their own rectangle. The scaler
 * runs once on enabling, before the canvas is handed to the UI service.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiService.h"

namespace engine {

float Canvas::ScaleFor(const Screen& screen) const {
    // Also the way out for a reference or screen size that would give a useless ratio. A
    // scaleFactor of 0 or less becomes 1, because ApplyScaler divides by the result.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    const float byWidth = static_cast<float>(screen.width) / referenceResolution.x;
    const float byHeight = static_cast<float>(screen.height) / referenceResolution.y;
    // For a 1920x1080 reference on a 1280x1080 screen the ratios are 0.667 and 1. Expand takes
    // 0.667, a canvas of 1920x1620 units; Shrink takes 1, a canvas of 1280x1080.
    switch (scaleMode) {
        case CanvasScaleMode::Expand:
            return std::min(byWidth, byHeight);
        case CanvasScaleMode::Shrink:
            return std::max(byWidth, byHeight);
        default:
            break;
    }
    // Blend in log space, so that a screen twice as wide and half as high keeps scale 1 at 0.5.
    const float t = std::clamp(match, 0.0f, 1.0f);
    if (t == 0.0f || byWidth == byHeight) return byWidth;
    if (t == 1.0f) return byHeight;
    // Ratios of 1 and 2 with a match of 0.5 give 2^0.5, about 1.41, where a plain average would
    // give 1.5.
    return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::ApplyScaler(const Screen& screen) {
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect) {
        if (!warnedNoRect)
            Log::Warning(GetSceneObject().Path() +
                         ": Canvas: the object has no rectangle; give it "
                         "a \"rect\" so the canvas can cover the screen");
        // Never reset, so a canvas warns once although the scaler runs repeatedly.
        warnedNoRect = true;
        return;
    }
    const float scale = ScaleFor(screen);
    appliedScale = scale;
    const float width = static_cast<float>(screen.width),
                height = static_cast<float>(screen.height);
    rect->SetLocalScale({scale, scale, 1});
    rect->SetRotation(Quaternion::Identity());
    rect->SetSizeWithCurrentAnchors(0, width / scale);
    rect->SetSizeWithCurrentAnchors(1, height / scale);
    const Vector2 pivot = rect->Pivot();
    // Puts the pivot at its own fraction of the screen, which brings the bottom left corner to the
    // origin: a pivot of (0.5, 0.5) on 1920x1080 goes to (960, 540).
    rect->SetPosition({pivot.x * width, pivot.y * height, 0});
}

void Canvas::OnEnable() {
    ApplyScaler(GetWorld().GetScreen());
    GetWorld().GetService<UiService>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiService* ui = GetWorld().FindService<UiService>()) ui->RemoveCanvas(*this);
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.OnePerObject();
    t.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("match", &Canvas::match)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Property("SortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
}

}  // namespace engine
