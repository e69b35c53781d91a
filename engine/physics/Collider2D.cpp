/*
 * Holds what the 2D colliders share: the test for taking part, the registered fields and the
 * sign-up with Physics2D on enabling.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

bool Collider2D::TakesPart() const {
    return IsActiveAndEnabled() && GetSceneObject().ActiveInHierarchy();
}

void Collider2D::OnEnable() {
    // Raised before Add, so the service already finds the new number when it receives the
    // collider.
    ++activation;
    GetWorld().GetService<Physics2D>().Add(*this);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Property("IsTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger);
}

}  // namespace engine
