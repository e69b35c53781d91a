/*
 * Finds the nearest 3D box hit with one linear walk over the world's components, with no spatial
 * index.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    world.ForEachComponent(false, [&](SceneComponent& c) {
        auto* box = dynamic_cast<BoxCollider*>(&c);
        if (!box || !box->Enabled()) return true;
        const std::optional<float> t = box->Intersect(ray);
        if (!t || *t > maxDistance) return true;
        // With best at 2.0, a later box at 2.000005 still replaces it, since the limit is 2.00001.
        if (!best || *t <= best->distance + kDepthTolerance)
            best = RaycastHit{box, ray.GetPoint(*t), *t};
        return true;
    });
    return best;
}

}  // namespace engine
