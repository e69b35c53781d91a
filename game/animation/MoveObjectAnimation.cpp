/*
 * Moves its object towards a target in two independent ways. MoveTo builds a tween sequence and
 * keeps its handle, on which pause, resume and kill act. MoveToPositionInMovement starts a task
 * that steps the object each frame and never touches that handle, so those three operations have
 * no effect on it.
 */
#include "game/animation/MoveObjectAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/animation/Tweens.h"

namespace Quirlo::NewClass::Utils::Events {

void MoveObjectAnimation::WarnNoTarget(const char* operation) const {
    engine::Log::Warning(engine::Str("MoveObjectAnimation '", GetSceneObject().Path(),
                                     "': ", operation, " without a target; nothing moves"));
}

void MoveObjectAnimation::MoveTo(engine::Ref<engine::Transform> target, float duration) {
    if (!target) return WarnNoTarget("MoveTo");
    engine::TweenService& tweens = game::Tweens(*this);
    // The goal is the target's position at this moment; unlike the chase, the tween does not
    // follow a target that moves afterwards.
    mySequence =
        tweens.Sequence().Append(tweens.Move(GetTransform(), target->Position(), duration, true)
                                     .SetEase(engine::Ease::Linear));
}

void MoveObjectAnimation::MoveToPositionInMovement(engine::Ref<engine::Transform> target,
                                                   float duration) {
    if (!target) return WarnNoTarget("MoveToPositionInMovement");
    StartTask(Chase(target, duration));
}

// The target is read anew every frame, so a moving one is followed.
engine::FrameTask MoveObjectAnimation::Chase(engine::Ref<engine::Transform> target, float step) {
    for (;;) {
        // Tested on every pass, since the target can be destroyed while the task waits for the
        // next frame.
        if (!target) {
            WarnNoTarget("MoveToPositionInMovement (the target was destroyed)");
            co_return;
        }
        engine::Transform& own = GetTransform();
        const engine::Vector3 goal = target->Position();
        // Tested before stepping, so an object already on the target does not move. With a step of
        // 0 an object elsewhere never gets here, and the task lasts until the target is destroyed
        // or the component is deactivated.
        if (engine::Vector3::Approximately(own.Position(), goal)) co_return;
        // MoveTowards does not overshoot. From x 0 to a resting goal at x 10 with step 4, the
        // object stands at 4, 8 and 10, and the fourth pass ends the task.
        own.SetPosition(engine::Vector3::MoveTowards(own.Position(), goal, step));
        co_await engine::NextFrame();
    }
}

void MoveObjectAnimation::PauseAnimation() {
    engine::Log::Debug("mysequence " + mySequence.ToString());
    mySequence.Pause();
}

void MoveObjectAnimation::ResumeAnimation() {
    mySequence.Play();
}

void MoveObjectAnimation::KillAnimation() {
    mySequence.Kill();
}

void MoveObjectAnimation::Describe(engine::TypeBuilder<MoveObjectAnimation>& t) {
    using M = MoveObjectAnimation;
    t.State("mySequence", &M::mySequence)
        .Operation("MoveTo", &M::MoveTo)
        .Operation("MoveToPositionInMovement", &M::MoveToPositionInMovement)
        .Operation("PauseAnimation", &M::PauseAnimation)
        .Operation("ResumeAnimation", &M::ResumeAnimation)
        .Operation("KillAnimation", &M::KillAnimation);
}

}  // namespace Quirlo::NewClass::Utils::Events
