/*
 * Binds the outermost list under its field name; the differently named getter and setter are not
 * bound.
 */
#include "game/content/SceneObjectDataArrayX3.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void SceneObjectDataArrayX3::Describe(engine::TypeBuilder<SceneObjectDataArrayX3>& t) {
    t.Field("sceneObjectsDataArrayX3", &SceneObjectDataArrayX3::sceneObjectsDataArrayX3);
}

}  // namespace Tumbalo::NewClass
