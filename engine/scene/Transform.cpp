/*
 * Derives world placement from local values by walking up the parent chain on each call. Nothing
 * is cached, so a read costs more the deeper the object sits. The setters for world position and
 * rotation run the same relation backwards to find the local value. Hierarchy questions go to the
 * owning scene object.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ObjectId RefIdOf(const Transform& transform) {
    return transform.GetSceneObject().Id();
}

Object* OwnerObject(const Transform& transform) {
    return &transform.GetSceneObject();
}

Transform* Transform::Parent() const {
    SceneObject* p = owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

int Transform::ChildCount() const {
    return owner.ChildCount();
}

Transform& Transform::Child(int index) const {
    return owner.Child(index).GetTransform();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner.SetParent(parent ? &parent->GetSceneObject() : nullptr, worldPositionStays);
}

Matrix4x4 Transform::LocalMatrix() const {
    return Matrix4x4::TRS(LocalPosition(), localRotation, localScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Transform* p = Parent();
    return p ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Transform* p = Parent();
    return p ? p->TransformPoint(LocalPosition()) : LocalPosition();
}

// Stores the local point that the parent maps onto the requested one. With an unrotated parent at
// x = 10 and scale 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(Vector3 position) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

// World rotation is parent times local, so the parent's inverse must stand on the left.
void Transform::SetRotation(Quaternion rotation) {
    const Transform* p = Parent();
    SetLocalRotation(p ? p->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* p = Parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale) : localScale;
}

void Transform::CopyFrom(const Transform& other) {
    SetLocalPosition(other.LocalPosition());
    localRotation = other.localRotation;
    localScale = other.localScale;
}

}  // namespace engine
