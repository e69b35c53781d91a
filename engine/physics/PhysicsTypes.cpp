/*
 * Gives the reflection registry the names of the physics components, of Ray and of the body type
 * enum. The field lists are Describe functions like Ray's, which is defined here.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/base/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Ray::Describe(TypeBuilder<Ray>& t) {
    t.Field("origin", &Ray::origin).Field("direction", &Ray::direction);
}

void RegisterPhysicsTypes() {
    TypeRegistry::Record<Ray>("engine::Ray");
    // Registered ahead of the colliders derived from it; PolygonCollider2D::Describe names it as
    // its base.
    TypeRegistry::Component<Collider2D>("engine::Collider2D");
    TypeRegistry::Component<BoxCollider2D>("engine::BoxCollider2D");
    TypeRegistry::Component<CircleCollider2D>("engine::CircleCollider2D");
    TypeRegistry::Component<PolygonCollider2D>("engine::PolygonCollider2D");
    // Comes before Rigidbody2D, whose bodyType field has this type. A new enumerator needs its own
    // Value entry.
    TypeRegistry::Enum<RigidbodyType2D>("engine::RigidbodyType2D")
        .Value("Dynamic", RigidbodyType2D::Dynamic)
        .Value("Kinematic", RigidbodyType2D::Kinematic)
        .Value("Static", RigidbodyType2D::Static);
    TypeRegistry::Component<Rigidbody2D>("engine::Rigidbody2D");
    TypeRegistry::Component<BoxCollider>("engine::BoxCollider");
}

}  // namespace engine
