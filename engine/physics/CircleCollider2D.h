#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around the offset. Under a non-uniform scale it stays a circle, sized by
// the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    bool BuildWorldShape(Shape2D& out) const override;

    static void Describe(TypeBuilder<CircleCollider2D>& t);
};

}  // namespace engine
