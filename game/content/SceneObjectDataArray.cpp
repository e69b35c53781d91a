/*
 * Binds the list's one field by name; its getter and setter are not bound as a property.
 */
#include "game/content/SceneObjectDataArray.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void SceneObjectDataArray::Describe(engine::TypeBuilder<SceneObjectDataArray>& t) {
    t.Field("sceneObjectsData", &SceneObjectDataArray::sceneObjectsData);
}

}  // namespace Tumbalo::NewClass
