#pragma once

#include "engine/scene/ObjectId.h"

namespace engine {

// Base of everything a Ref can point at: scene objects, components and assets. An object is
// registered while it lives; once it is destroyed every Ref to it reads empty.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    bool IsAlive() const { return ObjectRegistry::IsAlive(id); }

protected:
    // Ends the object's life for every Ref at once; memory is reclaimed by the owner later.
    void Unregister();

private:
    ObjectId id;
};

inline ObjectId RefIdOf(const Object& object) {
    return object.Id();
}

}  // namespace engine
