/*
 * Registers the scene object and scene component types by name, exposing one operation on the
 * first and one property on the second.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterSceneTypes() {
    TypeRegistry::Object<SceneObject>("engine::SceneObject")
        .Operation("SetActive", &SceneObject::SetActive);
    TypeRegistry::Component<SceneComponent>("engine::SceneComponent")
        .Property("enabled", &SceneComponent::Enabled, &SceneComponent::SetEnabled);
}

}  // namespace engine
