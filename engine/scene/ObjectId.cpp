/*
 * Hands out slots in a growing table and raises a slot's generation when its object goes, so old
 * handles stop matching. IsAlive reads the generations through a published pointer and count, so
 * they must be published again whenever the vector grows. Freed slots are reused before the table
 * grows.
 */
#include "engine/scene/ObjectId.h"

#include <vector>

#include "engine/base/Assert.h"

namespace engine {
namespace {

struct Registry {
    // Slot 0 is the null handle.
    std::vector<Object*> objects = std::vector<Object*>(1, nullptr);
    std::vector<std::uint32_t> generations = std::vector<std::uint32_t>(1, 1);
    std::vector<std::uint32_t> free;

    void Publish() { detail::liveGenerations = {generations.data(), generations.size()}; }
};

Registry& TheRegistry() {
    static Registry registry = [] {
        Registry r;
        // Moving a vector keeps its buffer, so the pointer published here still holds once r has
        // become the static.
        r.Publish();
        return r;
    }();
    return registry;
}

}  // namespace

namespace detail {
Generations liveGenerations;
}  // namespace detail

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& r = TheRegistry();
    std::uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(r.objects.size());
        r.objects.push_back(nullptr);
        r.generations.push_back(1);
        r.Publish();
    }
    r.objects[index] = object;
    return {index, r.generations[index]};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Registry& r = TheRegistry();
    // Ignoring a stale id keeps a slot from entering the free list twice.
    if (!IsAlive(id)) return;
    r.objects[id.index] = nullptr;
    // A handle {5, 1} stops matching once slot 5 is at 2; the next object there gets {5, 2}.
    ++r.generations[id.index];
    r.free.push_back(id.index);
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    return IsAlive(id) ? TheRegistry().objects[id.index] : nullptr;
}

}  // namespace engine
