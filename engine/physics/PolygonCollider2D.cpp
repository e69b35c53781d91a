/*
 * Builds the world-space outline of a polygon collider from its local points and the object's
 * current transform.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/physics/Shape2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool PolygonCollider2D::BuildWorldShape(Shape2D& out) const {
    if (points.size() < 3) {
        // The flag is never cleared here, so each collider warns at most once, not on every
        // frame's call.
        if (!reportedShape) {
            reportedShape = true;
            Log::Warning(Str("PolygonCollider2D on '", GetSceneObject().Path(), "' has ",
                             points.size(),
                             " points (3 or more make a shape); it touches nothing"));
        }
        return false;
    }
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    // `out` may still hold another collider's points.
    out.points.clear();
    for (const Vector2 p : points)
        out.points.push_back(m.MultiplyPoint3x4(Vector3(offset + p)).XY());
    // The whole shape gets one depth, that of the offset point, even if the transform tilts the
    // outline.
    out.z = m.MultiplyPoint3x4(Vector3(offset)).z;
    // Must follow the loop, as it takes the bounds from the points.
    out.SetPolygon();
    return true;
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

}  // namespace engine
