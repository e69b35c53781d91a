#pragma once

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/scene/ObjectId.h"

namespace engine {

class SceneObject;

// Placement of a scene object: local position, rotation and scale relative to its parent, with
// the world values derived through the hierarchy. The hierarchy itself is the scene object's.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return owner; }
    Transform* Parent() const;
    int ChildCount() const;
    Transform& Child(int index) const;
    // Moves this object under `parent` (nullptr: to the top of its scene). With
    // `worldPositionStays` the world placement is kept and the local values change.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position) { localPosition = position; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation) { localRotation = rotation.Normalized(); }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, exact while no rotated parent scales non-uniformly.
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const {
        return WorldToLocalMatrix().MultiplyPoint3x4(p);
    }

    // Copies local position, rotation and scale (and the rectangle part) from another.
    virtual void CopyFrom(const Transform& other);

protected:
    Matrix4x4 LocalMatrix() const;

    SceneObject& owner;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
};

class Object;
ObjectId RefIdOf(const Transform& transform);
// The scene object a transform belongs to, as an Object.
Object* OwnerObject(const Transform& transform);

}  // namespace engine
