/*
 * Registers the size twice: as the raw field "sizeValue" and as the property "SizeValue", which
 * uses the accessors.
 */
#include "game/content/Vector3Data.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void Vector3Data::Describe(engine::TypeBuilder<Vector3Data>& t) {
    t.Field("sizeValue", &Vector3Data::sizeValue)
        .Property("SizeValue", &Vector3Data::SizeValue, &Vector3Data::SetSizeValue);
}

}  // namespace Tumbalo::NewClass
