/*
 * Lists the body's two settings, bodyType and gravityScale, by name for reflection.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType).Field("gravityScale", &Rigidbody2D::gravityScale);
}

}  // namespace engine
