/*
 * Binds the outer list by name; its entries refer to whole SceneObjectDataArray records, not to
 * single things.
 */
#include "game/content/SceneObjectDataArrayX2.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void SceneObjectDataArrayX2::Describe(engine::TypeBuilder<SceneObjectDataArrayX2>& t) {
    t.Field("sceneObjectsDataArrayX2", &SceneObjectDataArrayX2::sceneObjectsDataArrayX2);
}

}  // namespace Tumbalo::NewClass
