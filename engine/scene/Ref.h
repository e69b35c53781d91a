#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/base/Assert.h"
#include "engine/scene/ObjectId.h"

namespace engine {

// A weak handle to an object, component, transform or asset: the only way one object holds
// another across frames. It reads empty once its target is destroyed (a destroyed target
// compares equal to an empty Ref). `RefIdOf(target)` names the object whose life decides.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) id = RefIdOf(*target);
    }
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : ptr(other.Get()), id(other.Id()) {}

    T* Get() const { return ptr && ObjectRegistry::IsAlive(id) ? ptr : nullptr; }
    T* operator->() const {
        T* p = Get();
        ENGINE_ASSERT(p, "Ref used after its target was destroyed or while empty");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr = nullptr;
    ObjectId id;
};

}  // namespace engine
