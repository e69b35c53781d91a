#include "engine/scene/ObjectId.h"

#include <vector>

#include "engine/base/Assert.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is the null handle
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = object;
    ++r.live;
    return {index, r.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Registry& r = TheRegistry();
    if (!IsAlive(id)) return;
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.free.push_back(id.index);
    --r.live;
}

bool ObjectRegistry::IsAlive(ObjectId id) {
    const Registry& r = TheRegistry();
    return id.index != 0 && id.index < r.slots.size() &&
           r.slots[id.index].generation == id.generation;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    return IsAlive(id) ? TheRegistry().slots[id.index].object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return TheRegistry().live; }

}  // namespace engine
