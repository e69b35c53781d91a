#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A closed outline through `points` (local space, before the offset), convex or not. Fewer
// than three points make no shape: the collider touches nothing and says so once in the log.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;

    bool BuildWorldShape(Shape2D& out) const override;

    static void Describe(TypeBuilder<PolygonCollider2D>& t);

private:
    mutable bool reportedShape = false;
};

}  // namespace engine
