/*
 * Writes a component's data problem to the log, remembering the texts already written.
 */
#include "game/legacy/DataWarnings.h"

#include <algorithm>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Tumbalo::OldClass {

void DataWarnings::Report(const engine::SceneComponent& component, std::string_view problem) {
    // Compares the whole text within this object's own list, so two components each report the
    // same problem once.
    if (std::find(reported.begin(), reported.end(), problem) != reported.end()) return;
    reported.emplace_back(problem);
    // typeid gives the component's actual class; an unregistered one is logged as "component".
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(component)));
    engine::Log::Warning(engine::Str(type ? type->Name() : std::string("component"), " on '",
                                     component.GetSceneObject().Path(), "': ", problem));
}

}  // namespace Tumbalo::OldClass
