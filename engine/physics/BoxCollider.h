#pragma once

#include <optional>

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

template <class T>
class TypeBuilder;

// A 3D box of `size` around `center` (local space), turned with its object and sized by its
// world scale. Ray casts and pointer presses hit it while it is enabled and its object active.
class BoxCollider : public SceneComponent {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    // Distance along the ray to where it enters the box, or nothing. A ray that starts inside
    // the box does not hit it.
    std::optional<float> Intersect(const Ray& ray) const;

    static void Describe(TypeBuilder<BoxCollider>& t);

protected:
    void OnEnable() override;
};

}  // namespace engine
