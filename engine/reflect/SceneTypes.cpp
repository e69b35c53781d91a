// The scene layer as the type registry sees it: the registration of its own types, and the
// members of its classes that look registered types up (declared in engine/scene, which does not
// include this layer).

#include "engine/reflect/SceneTypes.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterSceneTypes() {
    TypeRegistry::Object<SceneObject>("engine::SceneObject")
        .Operation("SetActive", &SceneObject::SetActive)
        .Operation("Log", &SceneObject::WriteLog);
    TypeRegistry::Component<SceneComponent>("engine::SceneComponent")
        .Property("enabled", &SceneComponent::Enabled, &SceneComponent::SetEnabled);
}

SceneComponent* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components)
        if (!c->destroyed && type.IsInstance(*c)) return c.get();
    return nullptr;
}

void SceneComponent::Invoke(std::string_view operation, float seconds) {
    const TypeInfo* type = TypeRegistry::Find(typeid(*this));
    const OperationInfo* op = type ? type->FindOperation(operation, 0) : nullptr;
    if (!op) {
        Log::Error(Str("Invoke: ", type ? type->Name() : std::string(typeid(*this).name()),
                       " has no operation '", operation, "' without arguments"));
        return;
    }
    GetWorld().ScheduleInvoke(
        *this, [op](SceneComponent& target) { op->Invoke(target, {}); }, seconds);
}

}  // namespace engine
