/*
 * Turns objectTransform towards a rotation over time, in endless loops, or at once. Apart from
 * ResetRotation, each operation first gets the object through Turned, and those taking a target
 * then check it with HasTarget, so a missing reference gives a warning and no rotation. Only the
 * two vector loops store their sequence in mySequence, the handle that OnDisable kills. Awake
 * initializes the tween service that the timed operations use.
 */
#include "game/animation/RotateObject.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/Tweens.h"

namespace Tumbalo::NewClass {

void RotateObject::Awake() {
    game::Tweens(*this).Initialize();
}

void RotateObject::OnDisable() {
    mySequence.Kill();
}

// Looked up anew for each operation, so a newly assigned objectTransform counts from the next
// call; rotations already started keep the object they were given.
engine::Transform* RotateObject::Turned(const char* operation) const {
    engine::Transform* turned = objectTransform.Get();
    if (!turned)
        engine::Log::Warning(engine::Str("RotateObject '", GetSceneObject().Path(), "': ",
                                         operation, " without objectTransform; nothing turns"));
    return turned;
}

bool RotateObject::HasTarget(const engine::Ref<engine::RectTransform>& target,
                             const char* operation) const {
    if (target) return true;
    engine::Log::Warning(engine::Str("RotateObject '", GetSceneObject().Path(), "': ", operation,
                                     " without a target; nothing turns"));
    return false;
}

void RotateObject::Rotate(engine::Ref<engine::RectTransform> target) {
    engine::Transform* turned = Turned("Rotate");
    // Turned runs first and the test stops at the first failure, so one call gives at most one
    // warning.
    if (!turned || !HasTarget(target, "Rotate")) return;
    // The target's world rotation is read once, here; turning the target afterwards does not
    // change the goal.
    game::Tweens(*this).Rotate(*turned, target->Rotation(), time);
}

void RotateObject::LoopRotation(engine::Ref<engine::RectTransform> target) {
    engine::Transform* turned = Turned("LoopRotation");
    if (!turned || !HasTarget(target, "LoopRotation")) return;
    // The yoyo swings between the rotation at the start and the target's: with `time` 2 the
    // target's rotation is reached after 2 seconds and the first one again after 4.
    game::Tweens(*this)
        .Rotate(*turned, target->Rotation(), time)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

void RotateObject::LoopRotationVector(engine::Quaternion target) {
    engine::Transform* turned = Turned("LoopRotationVector");
    if (!turned) return;
    engine::TweenService& tweens = game::Tweens(*this);
    // The loops and the curve are set on the sequence alone; the single rotation inside it gets
    // neither. The quaternion is a world rotation, as in Rotate.
    mySequence = tweens.Sequence()
                     .Append(tweens.Rotate(*turned, target, time))
                     .SetLoops(-1, loopType)
                     .SetEase(ease);
}

// The endless loops asked of the rotation count once inside the sequence; the sequence's own
// loops repeat it, with the curve at both levels.
void RotateObject::LoopRotationVector2(engine::Vector3 target) {
    engine::Transform* turned = Turned("LoopRotationVector2");
    if (!turned) return;
    engine::TweenService& tweens = game::Tweens(*this);
    // Works on local angles, unlike LoopRotationVector, so the parent's rotation adds to the
    // result. From z 0 to a target of (0, 0, 90) with `time` 1, Restart begins again at 0 after
    // each second, while Yoyo turns back from 90 to 0 during the next one.
    mySequence =
        tweens.Sequence()
            .Append(tweens.LocalRotate(*turned, target, time).SetEase(ease).SetLoops(-1, loopType))
            .SetLoops(-1, loopType)
            .SetEase(ease);
}

void RotateObject::SetRotation(engine::Ref<engine::RectTransform> target) {
    engine::Transform* turned = Turned("SetRotation");
    if (!turned || !HasTarget(target, "SetRotation")) return;
    // Sets the rotation once without stopping a loop, so one still running on this object goes on
    // turning it.
    turned->SetRotation(target->Rotation());
}

void RotateObject::SetRotationVector(engine::Quaternion target) {
    if (engine::Transform* turned = Turned("SetRotationVector")) turned->SetRotation(target);
}

// Does nothing, without a warning, when objectTransform is empty. initialRotation is not captured
// from the object in Awake; it is whatever value the field holds.
void RotateObject::ResetRotation() {
    if (engine::Transform* turned = objectTransform.Get()) turned->SetRotation(initialRotation);
}

void RotateObject::Describe(engine::TypeBuilder<RotateObject>& t) {
    using R = RotateObject;
    // ResetRotation is private, so code outside the class can reach it only through its
    // registration here.
    t.State("mySequence", &R::mySequence)
        .Field("objectTransform", &R::objectTransform)
        .Field("time", &R::time)
        .Field("ease", &R::ease)
        .Field("loopType", &R::loopType)
        .Field("initialRotation", &R::initialRotation)
        .Operation("Rotate", &R::Rotate)
        .Operation("LoopRotation", &R::LoopRotation)
        .Operation("LoopRotationVector", &R::LoopRotationVector)
        .Operation("LoopRotationVector2", &R::LoopRotationVector2)
        .Operation("SetRotation", &R::SetRotation)
        .Operation("SetRotationVector", &R::SetRotationVector)
        .Operation("ResetRotation", &R::ResetRotation);
}

}  // namespace Tumbalo::NewClass
