/*
 * Answers questions about one registered type by walking from it up its chain of bases. Each step
 * goes through Base(), which finds the parent by C++ type in the registry and caches it, so the
 * name searches meet the most derived declaration first. Creation is left to the stored factories,
 * with null where the type has none.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, TypeKind kind, std::type_index cppType)
    : name(std::move(name)), kind(kind), cppType(cppType) {
    // "A::B::Game" has its last "::" at index 4, so the short name starts at 6: "Game". The member
    // is read through `this` because the parameter of the same name has already been moved from.
    const auto colons = this->name.rfind("::");
    shortName = colons == std::string::npos ? this->name : this->name.substr(colons + 2);
}

const TypeInfo* TypeInfo::Base() const {
    if (!hasBase) return nullptr;
    // A base that is not registered yet leaves the cache null, so a later call looks again.
    if (!base) base = TypeRegistry::Find(baseType);
    return base;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const PropertyInfo& p : t->properties)
            if (p.name == propertyName) return &p;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName,
                                             int argumentCount) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const OperationInfo& op : t->operations)
            if (op.name == operationName &&
                (argumentCount < 0 || static_cast<int>(op.parameters.size()) == argumentCount))
                return &op;
    return nullptr;
}

bool TypeInfo::HasOperationNamed(std::string_view operationName) const {
    return FindOperation(operationName, -1) != nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> all;
    if (const TypeInfo* b = Base()) all = b->AllFields();
    for (const FieldInfo& f : fields)
        all.push_back(&f);
    return all;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough because the registry keeps one TypeInfo per C++ type.
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

std::unique_ptr<SceneComponent> TypeInfo::CreateComponent() const {
    return createComponent ? createComponent() : nullptr;
}

std::unique_ptr<DataAsset> TypeInfo::CreateDataAsset() const {
    return createAsset ? createAsset() : nullptr;
}

const int* EnumInfo::Find(std::string_view valueName) const {
    // Returning a pointer keeps a value of 0 apart from an unknown name.
    for (const auto& [n, v] : values)
        if (n == valueName) return &v;
    return nullptr;
}

}  // namespace engine
