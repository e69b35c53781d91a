#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// dynamic_cast<T*>(from), remembered per dynamic type. The walks of every frame (the UI's
// canvases, the world's sprites, GetComponent) ask each component whether it is a T, and a
// failing dynamic_cast compares type names all the way up the hierarchy; the answer (none, or
// where the T lies in the object) is the same for every object of one dynamic type, so it is
// found once per type and thread and looked up after.
template <class T, class From>
T* ComponentCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    // Where the T lies from the start of a `From`, or kNone.
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    // Open addressing on the type's address; grown at half full, so a probe ends soon.
    thread_local std::vector<Slot> slots(32);
    thread_local std::size_t used = 0;
    const std::type_info* type = &typeid(*from);
    auto probe = [&](std::vector<Slot>& table, const std::type_info* t) -> Slot& {
        const std::size_t mask = table.size() - 1;
        std::size_t i = (reinterpret_cast<std::uintptr_t>(t) >> 4) & mask;
        while (table[i].type && table[i].type != t)
            i = (i + 1) & mask;
        return table[i];
    };
    Slot& slot = probe(slots, type);
    using Plain = std::remove_cv_t<T>;
    const char* bytes = reinterpret_cast<const char*>(from);
    if (slot.type) {
        if (slot.offset == kNone) return nullptr;
        return const_cast<Plain*>(reinterpret_cast<const Plain*>(bytes + slot.offset));
    }
    T* cast = dynamic_cast<T*>(from);
    const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - bytes : kNone;
    if (2 * (used + 1) > slots.size()) {
        std::vector<Slot> grown(slots.size() * 2);
        for (const Slot& s : slots)
            if (s.type) probe(grown, s.type) = s;
        slots.swap(grown);
    }
    probe(slots, type) = {type, offset};
    ++used;
    return cast;
}

}  // namespace engine
