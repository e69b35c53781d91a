/*
 * Tests a ray against a box that may be turned and scaled. The ray is brought into the box's
 * frame, where each axis limits the stretch of ray between two faces; where the three stretches
 * overlap, the ray is inside the box.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/PointerNotices.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Slabs in the box's own frame; a zero extent still leaves a flat face that can be hit.
    const Transform& t = GetTransform();
    // Only the rotation is undone and the scale goes into the half extents, so distances stay in
    // the units of the given ray.
    const Quaternion toLocal = t.Rotation().Inverse();
    const Vector3 o = toLocal * (ray.origin - t.TransformPoint(center));
    const Vector3 d = toLocal * ray.direction;
    const Vector3 s = t.LossyScale();
    const float half[3] = {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f,
                           std::abs(size.z * s.z) * 0.5f};
    const float origin[3] = {o.x, o.y, o.z};
    const float direction[3] = {d.x, d.y, d.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by almost zero. It either misses outright or
        // is not limited by this axis.
        if (std::abs(direction[i]) < 1e-8f) {
            if (std::abs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        // From -5 in direction 1 with half extent 0.5, t1 is 4.5 and t2 is 5.5. A negative
        // direction swaps them.
        float t1 = (-half[i] - origin[i]) / direction[i];
        float t2 = (half[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means that the ray starts inside the box or that the box lies behind it.
    if (enter < 0.0f) return std::nullopt;
    return enter;
}

void BoxCollider::OnEnable() {
    GetWorld().GetService<PointerNotices>();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace engine
