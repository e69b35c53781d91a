#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Timed and looping rotations of `objectTransform` (which may be another object). The vector
// loops are kept in mySequence and stop on deactivation; Rotate and LoopRotation are not kept,
// so an endless LoopRotation runs on until its object is destroyed.
class RotateObject : public engine::SceneComponent {
public:
    engine::TweenSequence mySequence;
    engine::Ref<engine::Transform> objectTransform;
    float time = 0.0f;
    engine::Ease ease = engine::Ease::Unset;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Quaternion initialRotation;

    void Rotate(engine::Ref<engine::RectTransform> target);
    // Endless, yoyo, linear.
    void LoopRotation(engine::Ref<engine::RectTransform> target);
    void LoopRotationVector(engine::Quaternion target);
    // Local Euler angles, each the short way.
    void LoopRotationVector2(engine::Vector3 target);
    void SetRotation(engine::Ref<engine::RectTransform> target);
    void SetRotationVector(engine::Quaternion target);

    static void Describe(engine::TypeBuilder<RotateObject>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ResetRotation();
    // The turned object, or nullptr with a warning naming the operation.
    engine::Transform* Turned(const char* operation) const;
    bool HasTarget(const engine::Ref<engine::RectTransform>& target, const char* operation) const;
};

}  // namespace Tumbalo::NewClass
