#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"

namespace engine {

class DataAsset;
class Object;
class SceneComponent;
class TypeInfo;

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    const TypeInfo* owner = nullptr;  // the type that declares the field
    // Storage of the field inside an instance of the owner type.
    std::function<void*(void* instance)> access;
    // A whole-number field that means nothing below this (a count): lower values are refused.
    std::optional<int> minimum;
    // A text field holding a scene name: the check looks it up in the scene list.
    bool sceneName = false;
};

struct PropertyInfo {
    std::string name;
    const ValueType* type = nullptr;
    const TypeInfo* owner = nullptr;
    std::function<Value(Object& instance)> get;
    std::function<bool(Object& instance, const Value& value)> set;  // false: value unusable
};

// A bindable operation: scene data may call it by name with arguments converted from Values.
struct OperationInfo {
    std::string name;
    std::vector<const ValueType*> parameters;
    const TypeInfo* owner = nullptr;
    // The event fields of the same object it raises before it returns ("Event",
    // "SequenceEvents[0].EventTrigger"): what the check follows to find loops of bound calls.
    std::vector<std::string> raises;
    // Arguments that are scene names: the check looks their literals up in the scene list.
    std::vector<int> sceneNameArguments;
    // False when an argument could not be converted (the call is then not made).
    std::function<bool(Object& instance, std::span<const Value> arguments)> invoke;

    bool Invoke(Object& instance, std::span<const Value> arguments) const {
        return invoke(instance, arguments);
    }
};

enum class TypeKind { Component, Record, DataAsset, Object };

// A registered type: components, data assets, plain records and the engine's own objects.
class TypeInfo {
public:
    TypeInfo(std::string name, TypeKind kind, std::type_index cppType);

    const std::string& Name() const { return name; }
    const std::string& ShortName() const { return shortName; }
    TypeKind Kind() const { return kind; }
    std::type_index CppType() const { return cppType; }
    const TypeInfo* Base() const;

    // Lookups include what the base types declare.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const PropertyInfo* FindProperty(std::string_view propertyName) const;
    // argumentCount -1 takes the first operation of that name.
    const OperationInfo* FindOperation(std::string_view operationName, int argumentCount) const;
    bool HasOperationNamed(std::string_view operationName) const;
    // Fields of the base types first, in declaration order.
    std::vector<const FieldInfo*> AllFields() const;

    bool IsA(const TypeInfo& other) const;
    bool IsInstance(const Object& object) const { return isInstance && isInstance(object); }
    // The instance storage of this type inside an object (for field access).
    void* Cast(Object& object) const { return castObject ? castObject(object) : nullptr; }

    // A component of which a second one on the same object makes no sense (two cameras).
    bool OnePerObject() const { return onePerObject; }

    bool CanCreate() const {
        return static_cast<bool>(createComponent) || static_cast<bool>(createAsset);
    }
    std::unique_ptr<SceneComponent> CreateComponent() const;
    std::unique_ptr<DataAsset> CreateDataAsset() const;

    // Filled by TypeBuilder.
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<OperationInfo> operations;
    std::type_index baseType{typeid(void)};
    bool hasBase = false;
    bool onePerObject = false;
    bool (*isInstance)(const Object&) = nullptr;
    void* (*castObject)(Object&) = nullptr;
    std::function<std::unique_ptr<SceneComponent>()> createComponent;
    std::function<std::unique_ptr<DataAsset>()> createAsset;

private:
    std::string name;
    std::string shortName;
    TypeKind kind;
    std::type_index cppType;
    mutable const TypeInfo* base = nullptr;
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;

    const int* Find(std::string_view valueName) const;
};

}  // namespace engine
