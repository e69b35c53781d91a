/*
 * Builds the world outline of a 2D circle from its transformed centre and scaled radius.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Shape2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

bool CircleCollider2D::BuildWorldShape(Shape2D& out) const {
    const Transform& t = GetTransform();
    const Vector3 centre = t.TransformPoint(Vector3(offset));
    const Vector3 s = t.LossyScale();
    out.z = centre.z;
    // Absolute values keep the radius positive on a mirrored object: 0.5 under scale (-3, 2) gives
    // 0.5 * 3 = 1.5.
    out.SetCircle(centre.XY(), std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y)));
    return true;
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
