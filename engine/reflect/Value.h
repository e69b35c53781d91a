#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

// An object reference inside a Value: reads as nothing once the object is gone.
using ObjectValue = Ref<Object>;

// A list of object references (an event that hands over an array of records).
using ObjectList = std::vector<ObjectValue>;

// A dynamically typed value: arguments of bound calls, literals of scene data, properties.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3,
                           Quaternion, Color, ObjectValue, ObjectList>;

// The object a reference of type T stands for: a transform stands for its scene object.
template <class T>
Object* ObjectOf(T* p) {
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<Transform, T>)
        return OwnerObject(*p);
    else
        return p;
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsRefVector : std::false_type {};
template <class T, class A>
struct IsRefVector<std::vector<Ref<T>, A>> : std::true_type {};

template <class T>
Value ToValue(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string> || std::is_same_v<D, Vector2> ||
                  std::is_same_v<D, Vector3> || std::is_same_v<D, Quaternion> ||
                  std::is_same_v<D, Color>) {
        return Value(v);
    } else if constexpr (std::is_enum_v<D>) {
        return Value(static_cast<int>(v));
    } else if constexpr (std::is_same_v<D, AssetReference>) {
        return Value(v.path);  // a reference travels as its asset path
    } else if constexpr (IsRef<D>::value) {
        return Value(ObjectValue(ObjectOf(v.Get())));
    } else if constexpr (std::is_pointer_v<D>) {
        return Value(ObjectValue(ObjectOf(v)));
    } else if constexpr (IsRefVector<D>::value) {
        ObjectList list;
        list.reserve(v.size());
        for (const auto& ref : v)
            list.emplace_back(ObjectOf(ref.Get()));
        return Value(std::move(list));
    } else if constexpr (std::is_convertible_v<D, std::string>) {
        return Value(std::string(v));
    } else {
        static_assert(sizeof(D) == 0, "this type cannot travel as an event argument");
    }
}

}  // namespace engine
