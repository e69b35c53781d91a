#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class Collider2D;
template <class T>
class TypeBuilder;
}  // namespace engine

enum class ObjectType : int { Circle = 0, Triangle = 1, Square = 2 };

// One draggable shape of the parental gate. The shape also carries a 2D trigger collider and is
// made draggable in scene data. The first contact with another shape ends the gate's attempt:
// the right pair runs the waiting action, any pair closes the gate.
class ParentalCollissionObject : public engine::SceneComponent {
public:
    bool canJoin = false;
    ObjectType objectType = ObjectType::Circle;
    // The local position when created; zero before that.
    engine::Vector3 startPos;

    bool CanJoin() const { return canJoin; }
    void SetCanJoin(bool value) { canJoin = value; }
    // Get... because `ObjectType` names the enumeration.
    ObjectType GetObjectType() const { return objectType; }
    void SetObjectType(ObjectType value) { objectType = value; }

    // Not joinable, and back at the start position (once that is known).
    void Initialize();

    static void Describe(engine::TypeBuilder<ParentalCollissionObject>& t);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool created = false;
};
