/*
 * Registers the material's colour as a field under its own name.
 */
#include "engine/render/Material.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& t) {
    t.Field("color", &Material::color);
}

}  // namespace engine
