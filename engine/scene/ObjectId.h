#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A generation-checked handle to a live object. The slot table is process-wide, so a handle
// taken from a world that has since been torn down still reads as gone.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

class Object;

namespace detail {
// The generation of every slot, readable without a call: every Ref read checks it.
struct Generations {
    const std::uint32_t* data = nullptr;
    std::size_t count = 0;
};
extern Generations liveGenerations;
}  // namespace detail

class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    // The handle reads as gone from now on; the slot is reused with a new generation.
    static void Unregister(ObjectId id);
    static bool IsAlive(ObjectId id) {
        return id.index != 0 && id.index < detail::liveGenerations.count &&
               detail::liveGenerations.data[id.index] == id.generation;
    }
    static Object* Resolve(ObjectId id);
};

}  // namespace engine
