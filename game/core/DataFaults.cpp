/*
 * Turns a component's complaint into an engine diagnostic and passes it to the world, using the
 * diagnostic's full text as the key that filters out repeats.
 */
#include "game/core/DataFaults.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace game {

void DataFaults::Report(const engine::SceneComponent& component, std::string_view field,
                        std::string message) const {
    engine::Diagnostic d;
    const engine::SceneObject& object = component.GetSceneObject();
    if (const engine::Scene* scene = object.GetScene()) d.file = scene->File();
    d.objectPath = object.Path();
    // The typeid of a reference gives the object's actual class, so a derived component is
    // reported under its own name.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(component)));
    d.component = type ? type->Name() : std::string("component");
    d.field = field;
    d.message = std::move(message);
    std::string text = d.ToString();
    // A message with another number in it is another text and is reported again.
    if (std::find(reported.begin(), reported.end(), text) != reported.end()) return;
    reported.push_back(std::move(text));
    component.GetWorld().GetDiagnostics().Add(std::move(d));
}

}  // namespace game
