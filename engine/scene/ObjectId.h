#pragma once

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

class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    // The handle reads as gone from now on; the slot is reused with a new generation.
    static void Unregister(ObjectId id);
    static bool IsAlive(ObjectId id);
    static Object* Resolve(ObjectId id);
    static std::size_t LiveCount();
};

}  // namespace engine
