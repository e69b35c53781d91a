/*
 * Scales objectTransform in an endless loop, once over a set duration, or at once, with the goal
 * given as a vector, a preset or another object's transform. Each operation checks its inputs
 * first and leaves through Warn if one is missing. The loop is kept in mySequence, which is what
 * PauseAnimation and deactivation act on; the one-way animations are not kept, so neither reaches
 * them. ScaleObject goes further and also copies the reference's height position and rectangle
 * size.
 */
#include "game/animation/ScaleAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/animation/Tweens.h"
#include "game/content/Vector3Data.h"

namespace Tumbalo::NewClass {

// Ends only the loop, and leaves the object at the scale it has reached.
void ScaleAnimation::OnDisable() {
    mySequence.Kill();
}

// Returns void so that callers can warn and leave in one statement, `return Warn(...)`. `what`
// completes the phrase after "without".
void ScaleAnimation::Warn(const char* operation, const char* what) const {
    engine::Log::Warning(engine::Str("ScaleAnimation '", GetSceneObject().Path(), "': ", operation,
                                     " without ", what, "; nothing is scaled"));
}

// Callers must stop on null; the warning has already been given here.
engine::Transform* ScaleAnimation::Scaled(const char* operation) const {
    engine::Transform* scaled = objectTransform.Get();
    if (!scaled) Warn(operation, "objectTransform");
    return scaled;
}

void ScaleAnimation::ScaleObjectLoopVector3(engine::Vector3 value) {
    // Called before the object is looked up, so it runs even when the loop then cannot start. It
    // also precedes the tween, which takes the scale it finds as its starting point.
    ResetScale();
    engine::Transform* scaled = Scaled("ScaleObjectLoopVector3");
    if (!scaled) return;
    engine::TweenService& tweens = game::Tweens(*this);
    // The endless loops on the inner tween count once inside the sequence, so the repetition comes
    // from the sequence's own loops, with the curve at both levels. From scale 1 to a value of 2
    // with duration 0.5 and Yoyo, the object is at 2 after half a second and back at 1 after a
    // full one.
    mySequence =
        tweens.Sequence()
            .Append(tweens.Scale(*scaled, value, duration).SetEase(ease).SetLoops(-1, loopType))
            .SetLoops(-1, loopType)
            .SetEase(ease);
}

// ---- One-way animations -----------------------------------------------------------------------

// The end is set exactly once the animation completes, on whatever objectTransform is then.
void ScaleAnimation::AnimateTo(const char* operation, engine::Vector3 end) {
    engine::Transform* scaled = Scaled(operation);
    if (!scaled) return;
    // `end` is captured by value, so the final step uses the same goal as the tween.
    game::Tweens(*this).Scale(*scaled, end, duration).OnComplete(*this, [this, end] {
        // If objectTransform is switched from one object to another midway, the first still
        // finishes its tween and the second jumps to `end`.
        if (engine::Transform* now = objectTransform.Get()) now->SetLocalScale(end);
    });
}

// The position is ignored, so this does the same as ScaleObjectSetValueFromVector3 apart from the
// name in the warning.
void ScaleAnimation::ScaleObjectValue(engine::Vector3 scaleValue, engine::Vector3 /*position*/) {
    AnimateTo("ScaleObjectValue", scaleValue);
}

void ScaleAnimation::ScaleObjectSetValueFromVector3(engine::Vector3 scaleValue) {
    AnimateTo("ScaleObjectSetValueFromVector3", scaleValue);
}

// The preset is read when called and again at the end.
void ScaleAnimation::ScaleObjectSetDataAnimation(engine::Ref<Vector3Data> scaleValue) {
    // Tested before Scaled, so when both the preset and the object are missing only the preset is
    // reported.
    if (!scaleValue) return Warn("ScaleObjectSetDataAnimation", "a scale preset");
    engine::Transform* scaled = Scaled("ScaleObjectSetDataAnimation");
    if (!scaled) return;
    // The tween's goal is fixed here. If the preset changes from 2 to 3 while it runs, the object
    // scales to 2 and is then set to 3 on completion.
    game::Tweens(*this)
        .Scale(*scaled, scaleValue->SizeValue(), duration)
        .OnComplete(*this, [this, scaleValue] {
            engine::Transform* now = objectTransform.Get();
            // Both may have gone during the animation; the object then keeps the scale the tween
            // gave it.
            if (now && scaleValue) now->SetLocalScale(scaleValue->SizeValue());
        });
}

void ScaleAnimation::ScaleObjectAnimationByTransform(engine::Ref<engine::Transform> scaleValue) {
    if (!scaleValue) return Warn("ScaleObjectAnimationByTransform", "a reference object");
    engine::Transform* scaled = Scaled("ScaleObjectAnimationByTransform");
    if (!scaled) return;
    // The reference's local scale is read once, and no completion step follows, so later changes
    // to the reference have no effect.
    game::Tweens(*this).Scale(*scaled, scaleValue->LocalScale(), duration);
}

// ---- Set at once ------------------------------------------------------------------------------

void ScaleAnimation::ScaleObjectByTransform(engine::Ref<engine::Transform> scaleValue) {
    // Copies the local scale only, so under differently scaled parents the two objects can still
    // differ in size on screen.
    if (!scaleValue) return Warn("ScaleObjectByTransform", "a reference object");
    if (engine::Transform* scaled = Scaled("ScaleObjectByTransform"))
        scaled->SetLocalScale(scaleValue->LocalScale());
}

void ScaleAnimation::SetScaleVector3(engine::Vector3 scaleValue) {
    if (engine::Transform* scaled = Scaled("SetScaleVector3")) scaled->SetLocalScale(scaleValue);
}

void ScaleAnimation::SetScaleData(engine::Ref<Vector3Data> scaleValue) {
    if (!scaleValue) return Warn("SetScaleData", "a scale preset");
    if (engine::Transform* scaled = Scaled("SetScaleData"))
        scaled->SetLocalScale(scaleValue->SizeValue());
}

// Same effect as SetScaleData; only the operation named in the warnings differs.
void ScaleAnimation::SetScaleObjectData(engine::Ref<Vector3Data> scaleValue) {
    if (!scaleValue) return Warn("SetScaleObjectData", "a scale preset");
    if (engine::Transform* scaled = Scaled("SetScaleObjectData"))
        scaled->SetLocalScale(scaleValue->SizeValue());
}

// Only the vertical position follows the reference; both need rectangles, checked before
// anything changes.
void ScaleAnimation::ScaleObject(engine::Ref<engine::Transform> scaleValue) {
    if (!scaleValue) return Warn("ScaleObject", "a reference object");
    engine::Transform* scaled = Scaled("ScaleObject");
    if (!scaled) return;
    engine::RectTransform* rect = scaled->GetSceneObject().GetRectTransform();
    const engine::RectTransform* reference = scaleValue->GetSceneObject().GetRectTransform();
    // Scaled guarantees the object but not a rectangle on it, so both rectangles are tested here,
    // ahead of the first write.
    if (!rect || !reference) return Warn("ScaleObject", "rectangles on both objects");
    // The field serves as the working copy and afterwards holds the position that was applied. An
    // object at (5, 1, 0) with a reference at local y 8 ends at (5, 8, 0).
    objectPosition = scaled->LocalPosition();
    scaled->SetLocalScale(reference->LocalScale());
    objectPosition.y = reference->LocalPosition().y;
    scaled->SetLocalPosition(objectPosition);
    const engine::Vector2 size = reference->Size();
    // Axis 0 is the width and axis 1 the height. Setting the size this way leaves the anchors as
    // they are, so objects anchored differently from the reference still get its size.
    rect->SetSizeWithCurrentAnchors(0, size.x);
    rect->SetSizeWithCurrentAnchors(1, size.y);
}

// Halts the loop at its current scale and keeps the handle. Calling ScaleObjectLoopVector3
// afterwards builds a new sequence instead of continuing this one.
void ScaleAnimation::PauseAnimation() {
    mySequence.Pause();
}

void ScaleAnimation::Describe(engine::TypeBuilder<ScaleAnimation>& t) {
    using S = ScaleAnimation;
    t.Field("duration", &S::duration)
        .Field("objectTransform", &S::objectTransform)
        .Field("objectPosition", &S::objectPosition)
        .State("mySequence", &S::mySequence)
        .Field("scaleRef", &S::scaleRef)
        .Field("scaleObject", &S::scaleObject)
        .Field("keepScaling", &S::keepScaling)
        .Field("isScaling", &S::isScaling)
        .Field("ease", &S::ease)
        .Field("loopType", &S::loopType)
        .Property("KeepScaling", &S::KeepScaling, &S::SetKeepScaling)
        .Property("IsScaling", &S::IsScaling, &S::SetIsScaling)
        .Property("Ease", &S::GetEase, &S::SetEase)
        .Property("LoopType", &S::GetLoopType, &S::SetLoopType)
        .Operation("ResetScale", &S::ResetScale)
        .Operation("PunchScale", &S::PunchScale)
        .Operation("ScaleObjectLoopVector3", &S::ScaleObjectLoopVector3)
        .Operation("ScaleObjectValue", &S::ScaleObjectValue)
        .Operation("ScaleObjectSetValueFromVector3", &S::ScaleObjectSetValueFromVector3)
        .Operation("ScaleObjectSetDataAnimation", &S::ScaleObjectSetDataAnimation)
        .Operation("ScaleObjectAnimationByTransform", &S::ScaleObjectAnimationByTransform)
        .Operation("ScaleObjectByTransform", &S::ScaleObjectByTransform)
        .Operation("SetScaleVector3", &S::SetScaleVector3)
        .Operation("SetScaleData", &S::SetScaleData)
        .Operation("SetScaleObjectData", &S::SetScaleObjectData)
        .Operation("ScaleObject", &S::ScaleObject)
        .Operation("PauseAnimation", &S::PauseAnimation);
}

}  // namespace Tumbalo::NewClass
