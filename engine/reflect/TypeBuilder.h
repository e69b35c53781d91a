/*
 * Turns C++ classes, records and enums into type-erased descriptions that scene data can work with
 * by name. A TypeRegistry call creates a TypeInfo, adds it to the registry and hands back a
 * TypeBuilder, having run the type's own Describe on first registration. The builder stores
 * lambdas that cast an erased object or address back to the real type, with FromValue converting
 * incoming values and ValueTypeOf describing the types involved. Calls that refine a field or
 * operation act on the last one added, so their order matters.
 */
#pragma once

// Registration of types for scene data: include this only in the .cpp that holds a type's
// `Describe`, so the reflection templates are instantiated there and nowhere else.
//
//   void LoadScene::Describe(engine::TypeBuilder<LoadScene>& t) {
//       t.Field("scenename", &LoadScene::scenename);
//   }
//
// Contents: ObjectCast, FromValue, ValueTypeOf, TypeBuilder, EnumBuilder, TypeRegistry templates.

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Rect.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// ---- ObjectCast: an object as the thing a reference of type T needs -----------------------

// A scene object stands for its transform and its components; a component for its object.
template <class T>
T* ObjectCast(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, Transform>) {
        SceneObject* so = SceneObjectOf(o);
        return so ? &so->GetTransform() : nullptr;
    } else if constexpr (std::is_same_v<T, RectTransform>) {
        SceneObject* so = SceneObjectOf(o);
        return so ? so->GetRectTransform() : nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        return SceneObjectOf(o);
    } else if constexpr (std::is_base_of_v<SceneComponent, T>) {
        // An object that already is a T is used itself; its scene object is asked only otherwise.
        // A reference given one particular component therefore keeps that one, even if the object
        // holds several of the type.
        if (auto* t = dynamic_cast<T*>(o)) return t;
        SceneObject* so = SceneObjectOf(o);
        return so ? so->GetComponent<T>() : nullptr;
    } else {
        // Other types, such as assets, have nothing to stand in for them: the object is a T or the
        // result is null.
        return dynamic_cast<T*>(o);
    }
}

// ---- FromValue: a Value as a C++ argument ---------------------------------------------------

template <class T>
bool FromValue(const Value& v, T& out) {
    // True means `out` was set; on false it keeps its old value. An empty Value is accepted as
    // empty text, an empty asset path, a null reference or an empty list, and is refused by the
    // other types.
    if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
        if (auto* i = std::get_if<int>(&v)) return out = *i != 0, true;
        return false;
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto* i = std::get_if<int>(&v)) return out = *i, true;
        // The fraction is cut off, not rounded: 2.9 gives 2 and -2.9 gives -2.
        if (auto* f = std::get_if<float>(&v)) return out = static_cast<int>(*f), true;
        if (auto* b = std::get_if<bool>(&v)) return out = *b ? 1 : 0, true;
        return false;
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&v)) return out = *f, true;
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
        if (std::holds_alternative<std::monostate>(v)) return out.clear(), true;
        return false;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        if (auto* a = std::get_if<Vector2>(&v)) return out = *a, true;
        // The third component is dropped here, while the opposite conversion below builds a
        // Vector3 from a Vector2.
        if (auto* a = std::get_if<Vector3>(&v)) return out = a->XY(), true;
        return false;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (auto* a = std::get_if<Vector3>(&v)) return out = *a, true;
        if (auto* a = std::get_if<Vector2>(&v)) return out = Vector3(*a), true;
        return false;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        if (auto* q = std::get_if<Quaternion>(&v)) return out = *q, true;
        // A Vector3 is read as Euler angles.
        if (auto* e = std::get_if<Vector3>(&v)) return out = Quaternion::Euler(*e), true;
        return false;
    } else if constexpr (std::is_same_v<T, Color>) {
        if (auto* c = std::get_if<Color>(&v)) return out = *c, true;
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        if (auto* i = std::get_if<int>(&v)) return out = static_cast<T>(*i), true;
        return false;
    } else if constexpr (std::is_same_v<T, AssetReference>) {
        if (auto* s = std::get_if<std::string>(&v)) return out.path = *s, true;
        if (std::holds_alternative<std::monostate>(v)) return out.path.clear(), true;
        return false;
    } else if constexpr (IsRef<T>::value || std::is_pointer_v<T>) {
        using Target = std::conditional_t<std::is_pointer_v<T>, std::remove_pointer_t<T>,
                                          typename IsRef<T>::Target>;
        if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
        auto* ov = std::get_if<ObjectValue>(&v);
        if (!ov) return false;
        Object* o = ov->Get();
        if (!o) return out = nullptr, true;  // a destroyed object reads as nothing
        // The const is removed so that a pointer to a const target goes through the same
        // ObjectCast branches as a plain one.
        Target* t = ObjectCast<std::remove_const_t<Target>>(o);
        // A live object of the wrong kind is an error, unlike the empty and destroyed cases above,
        // which succeed with null.
        if (!t) return false;
        out = t;
        return true;
    } else if constexpr (IsRefVector<T>::value) {
        // Every entry must be of the element's type; a destroyed one reads as nothing.
        if (std::holds_alternative<std::monostate>(v)) return out.clear(), true;
        auto* list = std::get_if<ObjectList>(&v);
        if (!list) return false;
        // Built aside and moved in at the end: if the second of three entries is of the wrong
        // type, the result is false and `out` still holds its former list.
        T converted;
        converted.reserve(list->size());
        for (const ObjectValue& entry : *list) {
            typename T::value_type element;
            // Wrapping the entry in a Value sends it through the reference branch above, so single
            // references and lists follow the same rules.
            if (!FromValue(Value(entry), element)) return false;
            converted.push_back(element);
        }
        out = std::move(converted);
        return true;
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for an
        // unsupported type, not whenever the header is read.
        static_assert(sizeof(T) == 0, "this type cannot be passed from scene data");
    }
}

// ---- ValueTypeOf: the erased description of a field type ------------------------------------

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

// A record is a plain type with a static Describe taking its builder. Objects are excluded because
// fields refer to them through references instead of holding them, and events because they have a
// kind of their own.
template <class T>
concept DescribedRecord = requires(TypeBuilder<T>& b) {
    T::Describe(b);
}
&&!std::is_base_of_v<Object, T> && !std::is_base_of_v<EventBase, T>;

// Picks the kind at compile time and fills in just the members that kind uses. Code holding a
// ValueType must look at `kind` before using the reference, array or event callbacks.
template <class T>
ValueType MakeValueType() {
    ValueType t;
    // Both addresses must point at a real T; nothing in the erased signature checks that.
    t.copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    if constexpr (std::is_same_v<T, bool>) {
        t.kind = ValueKind::Bool, t.name = "bool";
    } else if constexpr (std::is_same_v<T, int>) {
        t.kind = ValueKind::Int, t.name = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        t.kind = ValueKind::Float, t.name = "float";
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = ValueKind::String, t.name = "string";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        t.kind = ValueKind::Vector2, t.name = "Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        t.kind = ValueKind::Vector3, t.name = "Vector3";
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        t.kind = ValueKind::Quaternion, t.name = "Quaternion";
    } else if constexpr (std::is_same_v<T, Color>) {
        t.kind = ValueKind::Color, t.name = "Color";
    } else if constexpr (std::is_same_v<T, Rect>) {
        t.kind = ValueKind::Rect, t.name = "Rect";
    } else if constexpr (std::is_same_v<T, AssetReference>) {
        t.kind = ValueKind::AssetReference, t.name = "asset reference";
    } else if constexpr (std::is_enum_v<T>) {
        // Code that knows only the erased type can then read and write the field as an int; an
        // enum based on a char would be overrun by such a write.
        static_assert(sizeof(T) == sizeof(int), "enums in scene data are stored as int");
        t.kind = ValueKind::Enum, t.name = "enum", t.enumType = &typeid(T);
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        t.kind = ValueKind::Ref;
        t.refTarget = &typeid(Target);
        if constexpr (std::is_base_of_v<Asset, Target>) {
            t.refIsAsset = true;
            t.refAssetKind = Target::kAssetKind;
        }
        t.name = "reference";
        t.refGet = [](const void* f) { return ObjectOf(static_cast<const T*>(f)->Get()); };
        // Assigns whatever the cast gives, so an object of the wrong kind clears the reference and
        // returns false. Passing null clears it and returns true. FromValue differs: it leaves its
        // target alone on a mismatch.
        t.refSet = [](void* f, Object* o) {
            Target* target = ObjectCast<Target>(o);
            *static_cast<T*>(f) = target;
            return target != nullptr || o == nullptr;
        };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        t.kind = ValueKind::Array;
        // The element description is a static, so its address stays good. Names nest through it: a
        // vector of vectors of int becomes "array of array of int".
        t.element = &ValueTypeOf<E>();
        t.name = "array of " + t.element->name;
        t.arraySize = [](const void* a) { return static_cast<const T*>(a)->size(); };
        t.arrayResize = [](void* a, std::size_t n) { static_cast<T*>(a)->resize(n); };
        // The address points into the vector's storage, so a later arrayResize may invalidate it.
        // The index is not checked.
        t.arrayAt = [](void* a, std::size_t i) -> void* { return &(*static_cast<T*>(a))[i]; };
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        t.kind = ValueKind::Event, t.name = "event";
        // Casting to T* first lets the compiler apply the right offset to the EventBase part;
        // going from void* straight to the base would not.
        t.asEvent = [](void* f) -> EventBase* { return static_cast<T*>(f); };
        // Found beside the event type, which knows its own arguments.
        t.eventArguments = EventArgumentsOf(static_cast<T*>(nullptr));
    } else if constexpr (DescribedRecord<T>) {
        // Keeps just the record's type identity and does not run its Describe. A record with a
        // vector of itself can thus be described without ValueTypeOf re-entering a static that is
        // still being initialised.
        t.kind = ValueKind::Record, t.name = "record", t.recordType = &typeid(T);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be held in scene data");
    }
    return t;
}

// One description per type, made on first use and kept for the rest of the program. Fields,
// properties and parameters store its address.
template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = MakeValueType<T>();
    return type;
}

// ---- TypeBuilder ----------------------------------------------------------------------------

template <class F>
struct MemberFunction;
// Arguments are decayed so that they can be stored: a `const std::string&` parameter becomes a
// std::string in the tuple.
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...)> {
    using Class = C;
    using Arguments = std::tuple<std::decay_t<A>...>;
};
// Const methods need their own match. A method marked noexcept has a different type again and fits
// neither form.
template <class R, class C, class... A>
struct MemberFunction<R (C::*)(A...) const> {
    using Class = C;
    using Arguments = std::tuple<std::decay_t<A>...>;
};

// Writes into a TypeInfo it does not own, which must outlive it. The lambdas it stores capture
// member pointers by value and do not refer to the builder, so the builder itself may be a
// temporary.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // Fields, properties and operations of `B` belong to this type too.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // There is room for one base, and the last call wins. For a component this replaces the
        // SceneComponent base set at registration.
        info.baseType = typeid(B);
        info.hasBase = true;
        return *this;
    }

    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.type = &ValueTypeOf<M>();
        f.owner = &info;
        // The address must have been obtained as a T*, as castObject gives it. A cast from void*
        // cannot correct a pointer to some other base; the member may still belong to a base C of
        // T, which the member access handles.
        f.access = [member](void* instance) -> void* {
            return &(static_cast<T*>(instance)->*member);
        };
        info.fields.push_back(std::move(f));
        return *this;
    }

    // A getter/setter pair; the setter is also bindable as an operation of the same name.
    template <class G, class S = std::nullptr_t>
    TypeBuilder& Property(std::string name, G getter, S setter = nullptr) {
        using V = std::decay_t<std::invoke_result_t<G, T&>>;
        PropertyInfo p;
        // Copied, not moved, because the setter's operation below needs the name as well.
        p.name = name;
        p.type = &ValueTypeOf<V>();
        p.owner = &info;
        // An object that is not a T yields an empty Value.
        p.get = [getter](Object& o) -> Value {
            T* self = dynamic_cast<T*>(&o);
            return self ? ToValue(std::invoke(getter, *self)) : Value{};
        };
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            using Arg = std::tuple_element_t<0, typename MemberFunction<S>::Arguments>;
            p.set = [setter](Object& o, const Value& v) {
                T* self = dynamic_cast<T*>(&o);
                // Typed by the setter's parameter, not the getter's result, as the two may differ.
                // It is created before the checks, so the type needs a default constructor.
                Arg value{};
                if (!self || !FromValue(v, value)) return false;
                std::invoke(setter, *self, value);
                return true;
            };
            // This becomes the last operation, so a Raises or SceneNameArguments right after a
            // settable Property applies to its setter.
            Operation(name, setter);
        }
        info.properties.push_back(std::move(p));
        return *this;
    }

    // Working state that scene data may read but never author, nor copy into a clone (a live
    // animation handle would let the copy stop the original's animation): a read-only property
    // holding the member's text form.
    template <class M, class C>
    TypeBuilder& State(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        // Without a setter, Property creates no `set` and no operation. The member's type has to
        // offer ToString.
        return Property(std::move(name), [member](const T& self) -> std::string {
            return (self.*member).ToString();
        });
    }

    // A bindable operation (private ones too: Describe is a member of the class).
    template <class F>
    TypeBuilder& Operation(std::string name, F function) {
        using Traits = MemberFunction<F>;
        using C = typename Traits::Class;
        using Arguments = typename Traits::Arguments;
        static_assert(std::is_base_of_v<C, T>);
        OperationInfo op;
        op.name = std::move(name);
        op.owner = &info;
        // The index sequence numbers the tuple's elements so that AddParameters and Call can
        // expand over them; two parameters give indices 0 and 1.
        AddParameters<Arguments>(op, std::make_index_sequence<std::tuple_size_v<Arguments>>{});
        op.invoke = [function](Object& o, std::span<const Value> args) {
            return Call<Arguments>(o, function, args,
                                   std::make_index_sequence<std::tuple_size_v<Arguments>>{});
        };
        info.operations.push_back(std::move(op));
        return *this;
    }

    // At most one of this component on an object; a second is refused when read.
    TypeBuilder& OnePerObject() {
        info.onePerObject = true;
        return *this;
    }
    // The whole-number field just registered takes no value below `minimum`.
    TypeBuilder& AtLeast(int minimum) {
        // Looks at the last field added: properties or operations registered in between do not
        // disturb it, another Field does. The minimum is recorded only, as the field's `access`
        // hands out a bare address.
        ENGINE_ASSERT(!info.fields.empty() && info.fields.back().type->kind == ValueKind::Int,
                      "AtLeast follows the whole-number Field it describes");
        info.fields.back().minimum = minimum;
        return *this;
    }
    // The text field just registered holds a scene name.
    TypeBuilder& SceneName() {
        ENGINE_ASSERT(!info.fields.empty() && info.fields.back().type->kind == ValueKind::String,
                      "SceneName follows the text Field it describes");
        info.fields.back().sceneName = true;
        return *this;
    }
    // These arguments of the operation just registered are scene names.
    TypeBuilder& SceneNameArguments(std::initializer_list<int> arguments) {
        ENGINE_ASSERT(!info.operations.empty(), "SceneNameArguments follows its Operation");
        // Replaces any list given earlier, so all positions belong in one call. Raises works the
        // same way.
        info.operations.back().sceneNameArguments.assign(arguments.begin(), arguments.end());
        return *this;
    }

    // The operation just registered raises these event fields of its own object at once.
    TypeBuilder& Raises(std::initializer_list<const char*> events) {
        ENGINE_ASSERT(!info.operations.empty(), "Raises follows the Operation it describes");
        info.operations.back().raises.assign(events.begin(), events.end());
        return *this;
    }

private:
    // The fold over the comma runs left to right, which keeps the descriptions in the order of the
    // function's parameters.
    template <class Arguments, std::size_t... I>
    static void AddParameters(OperationInfo& op, std::index_sequence<I...>) {
        (op.parameters.push_back(&ValueTypeOf<std::tuple_element_t<I, Arguments>>()), ...);
    }

    template <class Arguments, class F, std::size_t... I>
    static bool Call(Object& o, F function, std::span<const Value> args,
                     std::index_sequence<I...>) {
        T* self = dynamic_cast<T*>(&o);
        // The count must match exactly and is tested before any argument is indexed; default
        // arguments of the C++ function play no part.
        if (!self || args.size() != sizeof...(I)) return false;
        Arguments converted;
        // Stops at the first argument that does not convert, before the function runs. For an
        // operation taking an int and a Vector3, the values 2.5 and "x" convert to 2 and then
        // fail, so nothing is called.
        if (!(FromValue(args[I], std::get<I>(converted)) && ...)) return false;
        // The converted values are passed as named objects. A function taking a non-const
        // reference changes this local copy, and the caller's Value stays as it was.
        std::invoke(function, *self, std::get<I>(converted)...);
        return true;
    }

    TypeInfo& info;
};

// Names the values of an enum as ints. The first use of a name wins, so registering an enum again
// adds no duplicates and does not change a number; two names may share one number.
template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(EnumInfo& info) : info(info) {}
    EnumBuilder& Value(std::string name, E value) {
        if (!info.Find(name)) info.values.emplace_back(std::move(name), static_cast<int>(value));
        return *this;
    }

private:
    EnumInfo& info;
};

// ---- TypeRegistry templates ------------------------------------------------------------------

namespace detail {

template <class T>
std::unique_ptr<TypeInfo> MakeTypeInfo(std::string name, TypeKind kind) {
    auto info = std::make_unique<TypeInfo>(std::move(name), kind, typeid(T));
    // Records get neither callback: dynamic_cast from Object makes sense just for its subclasses.
    // An object of a class derived from T counts as an instance too.
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        info->castObject = [](Object& o) -> void* { return dynamic_cast<T*>(&o); };
    }
    return info;
}

template <class T>
TypeBuilder<T> Register(std::unique_ptr<TypeInfo> info) {
    // Asked before Add, after which the type would be found.
    const bool fresh = TypeRegistry::Find(std::type_index(typeid(T))) == nullptr;
    TypeInfo& ref = TypeRegistry::Add(std::move(info));
    TypeBuilder<T> builder(ref);
    // A type without a matching Describe is accepted and simply gets no members here. One with a
    // different signature is passed over in the same way, with no compile error.
    if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
        // Skipped on repeat registration so that fields are not listed twice. Calls chained on the
        // returned builder are outside this check.
        if (fresh) T::Describe(builder);
    }
    return builder;
}

}  // namespace detail

template <class T>
TypeBuilder<T> TypeRegistry::Component(std::string name) {
    static_assert(std::is_base_of_v<SceneComponent, T>);
    auto info = detail::MakeTypeInfo<T>(std::move(name), TypeKind::Component);
    // SceneComponent must not be named as its own base, or following the chain of bases would
    // never end.
    if constexpr (!std::is_same_v<T, SceneComponent>) {
        info->baseType = typeid(SceneComponent);
        info->hasBase = true;
    }
    // Abstract types, and those without a usable default constructor, are still registered but get
    // no factory.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->createComponent = [] { return std::unique_ptr<SceneComponent>(new T()); };
    return detail::Register<T>(std::move(info));
}

template <class T>
TypeBuilder<T> TypeRegistry::DataAsset(std::string name) {
    // The qualification is needed: inside TypeRegistry the plain name means this function
    // template, not the class. The same holds for Object in Record below.
    static_assert(std::is_base_of_v<engine::DataAsset, T>);
    auto info = detail::MakeTypeInfo<T>(std::move(name), TypeKind::DataAsset);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->createAsset = [] { return std::unique_ptr<engine::DataAsset>(new T()); };
    return detail::Register<T>(std::move(info));
}

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string name) {
    static_assert(!std::is_base_of_v<engine::Object, T>);
    return detail::Register<T>(detail::MakeTypeInfo<T>(std::move(name), TypeKind::Record));
}

template <class T>
TypeBuilder<T> TypeRegistry::Object(std::string name) {
    return detail::Register<T>(detail::MakeTypeInfo<T>(std::move(name), TypeKind::Object));
}

template <class E>
EnumBuilder<E> TypeRegistry::Enum(std::string name) {
    // Enums have no Describe step; the caller chains Value calls on the builder returned here.
    return EnumBuilder<E>(AddEnum(typeid(E), std::move(name)));
}

}  // namespace engine
