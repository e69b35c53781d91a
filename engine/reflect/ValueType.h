#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/Asset.h"

namespace engine {

class EventBase;
class Object;

enum class ValueKind : std::uint8_t {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Rect,
    Ref,
    Array,
    Record,
    Event,
    AssetReference,
};

// Describes a C++ type that a field can hold, with type-erased access, so that loaders,
// cloning and bindings work on any registered field. One instance per type.
struct ValueType {
    ValueKind kind = ValueKind::Int;
    std::string name;  // for diagnostics: "int", "Ref<engine::Sprite>", "array of float"

    // Every kind: copy a value of this type from one storage to another.
    void (*copy)(void* destination, const void* source) = nullptr;

    // Ref: what it points at, and how to read and write it.
    const std::type_info* refTarget = nullptr;
    bool refIsAsset = false;
    AssetKind refAssetKind = AssetKind::Sprite;
    Object* (*refGet)(const void* field) = nullptr;
    bool (*refSet)(void* field, Object* target) = nullptr;  // false: target is not of the type

    // Enum: the enumeration's type (its names live in the type registry); stored as an int.
    const std::type_info* enumType = nullptr;

    // Array: element type and storage access.
    const ValueType* element = nullptr;
    std::size_t (*arraySize)(const void* array) = nullptr;
    void (*arrayResize)(void* array, std::size_t size) = nullptr;
    void* (*arrayAt)(void* array, std::size_t index) = nullptr;

    // Record: the plain record's type (its fields live in the type registry).
    const std::type_info* recordType = nullptr;

    // Event: the event object inside the storage, and the types of its arguments.
    EventBase* (*asEvent)(void* field) = nullptr;
    std::vector<const ValueType*> eventArguments;
};

// The one description of a field type (defined with the registration templates).
template <class T>
const ValueType& ValueTypeOf();

}  // namespace engine
