#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class RectTransform;
class TextMetrics;
template <class T>
class TypeBuilder;

// What a graphic needs to know when it is drawn: the walk of the canvas hands down its
// object's placement on the screen, so no graphic climbs the hierarchy on its own.
struct GraphicContext {
    // The button tint and the canvas-group alpha, multiplied into every colour it draws.
    engine::Color multiply{1, 1, 1, 1};
    // Its object's local-to-screen placement, and the screen pixels per unit of its canvas
    // (the canvas scaler's scale, without the scales of the objects under the canvas).
    Matrix4x4 world;
    float canvasScale = 1;
};

// Something a canvas shows inside its object's rectangle: images, raw images and text. Its
// colour is multiplied by a button's tint and by the alpha of the canvas groups above it.
// A graphic that is a raycast target catches the pointer (and hides what lies under it).
class Graphic : public SceneComponent {
public:
    engine::Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    RectTransform* GetRectTransform() const;
    // The size this graphic would like in a layout that controls its size (0: no preference).
    virtual Vector2 PreferredSize(const TextMetrics& metrics) const;
    // Appends what it shows (nothing without a rectangle).
    virtual void AppendDrawItems(const GraphicContext& context, DrawList& out) const = 0;

    // The tint a button gives it in the current render step (white when no button does).
    engine::Color Tint(std::uint64_t step) const {
        return tintStep == step ? tint : engine::Color{1, 1, 1, 1};
    }
    void SetTint(engine::Color value, std::uint64_t step) {
        tint = value;
        tintStep = step;
    }

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    // The corners on the screen of a part of the rectangle given in local units.
    static ScreenQuad QuadOf(const Matrix4x4& world, Rect local);
    // A colour multiplied and kept in range, as the backend expects.
    static engine::Color Multiply(engine::Color a, engine::Color b);

private:
    engine::Color tint{1, 1, 1, 1};
    std::uint64_t tintStep = 0;
};

}  // namespace engine
