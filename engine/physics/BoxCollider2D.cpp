/*
 * Builds the world outline of a 2D box by passing its four local corners through the object's
 * matrix.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Shape2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

bool BoxCollider2D::BuildWorldShape(Shape2D& out) const {
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    const Vector2 h = size * 0.5f;
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    // The caller may reuse a shape, so points from an earlier build are dropped.
    out.points.clear();
    for (const Vector2 c : corners)
        out.points.push_back(m.MultiplyPoint3x4(Vector3(offset + c)).XY());
    // The depth comes from the centre alone, even if a tilt gives the corners different depths.
    out.z = m.MultiplyPoint3x4(Vector3(offset)).z;
    out.SetPolygon();
    return true;
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

}  // namespace engine
