/*
 * Takes a registry slot at construction and gives it up at destruction or earlier.
 */
#include "engine/scene/Object.h"

namespace engine {

Object::Object() : id(ObjectRegistry::Register(this)) {}

Object::~Object() {
    // Does nothing after an earlier Unregister(), as the id is stale by then.
    ObjectRegistry::Unregister(id);
}

void Object::Unregister() {
    ObjectRegistry::Unregister(id);
}

}  // namespace engine
