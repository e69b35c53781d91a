#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class TypeInfo;
struct EnumInfo;
template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

// Every registered type of the program, by namespace-qualified name ("Tumbalo::NewClass::Game"),
// by short name where that is unambiguous ("Game"), and by C++ type. Process-wide; filled once
// by the registration functions (one per folder), called from one place.
class TypeRegistry {
public:
    template <class T>
    static TypeBuilder<T> Component(std::string name);
    template <class T>
    static TypeBuilder<T> DataAsset(std::string name);
    template <class T>
    static TypeBuilder<T> Record(std::string name);
    template <class T>
    static TypeBuilder<T> Object(std::string name);
    template <class E>
    static EnumBuilder<E> Enum(std::string name);

    // Qualified name, or a short name that only one type has.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static const EnumInfo* FindEnum(std::type_index type);
    // Qualified names of the types whose short name is `shortName` (to explain an ambiguity).
    static std::vector<std::string> TypesNamed(std::string_view shortName);
    // Every registered type, in the order registered.
    static std::vector<const TypeInfo*> All();

    static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    static EnumInfo& AddEnum(std::type_index type, std::string name);
};

}  // namespace engine
