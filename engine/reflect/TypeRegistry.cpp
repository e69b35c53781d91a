/*
 * Holds the process-wide tables of type and enum descriptions. Add() takes ownership of a
 * description and indexes it by qualified name, short name and C++ type; the lookups read those
 * indexes and give null when nothing fits. Registering the same C++ type again hands back the
 * entry already there.
 */
#include "engine/reflect/TypeRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/base/Assert.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

struct Registry {
    // Sole owner of the descriptions. The maps hold plain pointers, which survive growth of this
    // vector because only the unique_ptrs move.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::multimap<std::string, TypeInfo*, std::less<>> byShortName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
};

Registry& TheRegistry() {
    // Built on first use, so it exists whichever registration runs first.
    static Registry registry;
    return registry;
}

}  // namespace

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    Registry& r = TheRegistry();
    if (auto it = r.byType.find(info->CppType()); it != r.byType.end()) {
        // Registering again (a second registration call) replaces nothing.
        return *it->second;
    }
    ENGINE_ASSERT(!r.byName.contains(info->Name()), "two C++ types registered under one name");
    TypeInfo& ref = *info;
    r.byName.emplace(ref.Name(), &ref);
    r.byShortName.emplace(ref.ShortName(), &ref);
    r.byType.emplace(ref.CppType(), &ref);
    // Comes last because it empties `info`; `ref` still names the same object.
    r.types.push_back(std::move(info));
    return ref;
}

EnumInfo& TypeRegistry::AddEnum(std::type_index type, std::string name) {
    // Indexing creates an empty slot for a new type; for a known one the existing entry is
    // returned and `name` is ignored.
    auto& slot = TheRegistry().enums[type];
    if (!slot) {
        slot = std::make_unique<EnumInfo>();
        slot->name = std::move(name);
    }
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const Registry& r = TheRegistry();
    if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    auto [first, last] = r.byShortName.equal_range(name);
    // Exactly one match is required: with "A::Game" and "B::Game" registered, "Game" finds
    // nothing.
    if (first != last && std::next(first) == last) return first->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    const Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) {
    const Registry& r = TheRegistry();
    auto it = r.enums.find(type);
    return it == r.enums.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::TypesNamed(std::string_view shortName) {
    std::vector<std::string> names;
    auto [first, last] = TheRegistry().byShortName.equal_range(shortName);
    for (auto it = first; it != last; ++it)
        names.push_back(it->second->Name());
    return names;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& type : TheRegistry().types)
        all.push_back(type.get());
    return all;
}

}  // namespace engine
