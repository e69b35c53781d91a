#pragma once

#include <cstdint>

#include "engine/base/Vector2.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

struct Shape2D;
template <class T>
class TypeBuilder;

// Base of the 2D colliders. The shape is authored in the object's local space, moved by
// `offset`, and follows the object's transform (position, rotation, scale) into the world's
// x/y plane at the object's depth. A collider takes part in contacts and pointer tests while it
// is enabled and its object is active.
class Collider2D : public SceneComponent {
public:
    bool isTrigger = false;
    Vector2 offset;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    bool TakesPart() const;

    // The outline in world space from the object's current placement; false when the collider
    // has no usable shape (it then touches nothing).
    virtual bool BuildWorldShape(Shape2D& out) const = 0;

    static void Describe(TypeBuilder<Collider2D>& t);

protected:
    void OnEnable() override;

private:
    friend class Physics2D;
    // Counts activations, so a contact from before a deactivation is never taken for a current one.
    std::uint32_t activation = 0;
    int slot = 0;         // position in the contact service's list
    bool listed = false;  // in that list
};

}  // namespace engine
