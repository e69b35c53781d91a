#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset; it turns and stretches with its object.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    bool BuildWorldShape(Shape2D& out) const override;

    static void Describe(TypeBuilder<BoxCollider2D>& t);
};

}  // namespace engine
