/*
 * Holds what the concrete graphics share: placing a local rectangle on the screen, combining
 * colours, and a default preferred size of zero for graphics that don't override it.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetSceneObject().GetRectTransform();
}

Vector2 Graphic::PreferredSize(const TextMetrics&) const {
    return {};
}

// The corners run from (x, y) up the left side, across and down the right side. All four are
// transformed, so a rotated rectangle keeps its shape.
ScreenQuad Graphic::QuadOf(const Matrix4x4& m, Rect local) {
    const Vector3 points[4] = {
        m.MultiplyPoint3x4({local.x, local.y, 0}),
        m.MultiplyPoint3x4({local.x, local.y + local.height, 0}),
        m.MultiplyPoint3x4({local.x + local.width, local.y + local.height, 0}),
        m.MultiplyPoint3x4({local.x + local.width, local.y, 0}),
    };
    ScreenQuad quad;
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = {points[i].x, points[i].y};
    return quad;
}

engine::Color Graphic::Multiply(engine::Color a, engine::Color b) {
    const engine::Color m = a * b;
    return {std::clamp(m.r, 0.0f, 1.0f), std::clamp(m.g, 0.0f, 1.0f), std::clamp(m.b, 0.0f, 1.0f),
            std::clamp(m.a, 0.0f, 1.0f)};
}

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Property("Color", &Graphic::Color, &Graphic::SetColor)
        .Property("Alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Property("RaycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget)
        .Operation("SetColor", &Graphic::SetColor)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace engine
