#pragma once

#include <limits>
#include <optional>

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"

namespace engine {

class BoxCollider;
class World;

// Where a ray met a 3D collider. Valid for the moment of the cast: keep a Ref to the collider,
// not the hit, across frames.
struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;  // from the ray's origin
};

// Queries of the 3D colliders.
class Physics {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance` among enabled colliders of active objects; of equal
    // distances the later one in depth-first scene order wins (it is drawn on top).
    static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray,
                                             float maxDistance = kUnlimited);

    // Distances closer than this count as equal when colliders are ranked by depth.
    static constexpr float kDepthTolerance = 1e-5f;
};

}  // namespace engine
