/*
 * Searches the current world's loaded data assets for the single one that a caller's predicate
 * accepts; SingletonDataAsset<T>::Instance() supplies the predicate and the type. The type serves
 * only to name the asset in the debug line, since matching is left entirely to the predicate.
 */
#include "game/core/SingletonDataAsset.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <cxxabi.h>

#include "engine/base/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass::detail {
namespace {

// The registered name ("Tumbalo::NewClass::Foo"), or the C++ name of an unregistered type.
std::string FullTypeName(const std::type_info& type) {
    if (const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(type)))
        return info->Name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so the pointer has to be released with std::free
    // rather than delete. If demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

engine::DataAsset* FindSingleLoaded(bool (*matches)(const engine::DataAsset&),
                                    const std::type_info& type) {
    std::vector<engine::DataAsset*> found;
    // With no current world the list stays empty and the call ends in the branch for no match.
    if (engine::World* world = engine::World::Current())
        for (engine::DataAsset* asset : world->FindAllLoaded<engine::DataAsset>())
            if (matches(*asset)) found.push_back(asset);
    if (found.empty()) {
        engine::Log::Debug("Error lenght is 0 of" + FullTypeName(type));
        return nullptr;
    }
    if (found.size() > 1) {
        engine::Log::Debug("Error lenght is greater than 1 of" + FullTypeName(type));
        return nullptr;
    }
    found.front()->KeepLoaded();
    return found.front();
}

}  // namespace Tumbalo::NewClass::detail
