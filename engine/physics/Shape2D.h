#pragma once

#include <vector>

#include "engine/base/Vector2.h"

namespace engine {

// A 2D collider's outline in world space for one frame: a circle, or a closed polygon whose
// points may wind either way and need not be convex. Shapes that only touch count as
// overlapping, so two pieces laid edge to edge meet.
struct Shape2D {
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Polygon;
    Vector2 center;               // circle
    float radius = 0.0f;          // circle
    std::vector<Vector2> points;  // polygon
    Vector2 min;                  // bounds
    Vector2 max;
    float z = 0.0f;  // world depth of the plane the shape lies in (pointer rays meet it there)

    void SetCircle(Vector2 c, float r);
    // Call after filling `points`.
    void SetPolygon();

    bool BoundsOverlap(const Shape2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool Contains(Vector2 p) const;
    bool Overlaps(const Shape2D& o) const;
};

}  // namespace engine
