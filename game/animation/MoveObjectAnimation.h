#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::Utils::Events {

// A timed move that can be paused, resumed and stopped, and a frame-by-frame chase of a
// possibly moving target. The timed move keeps running while the object is inactive; the
// chase, a task of this component, ends on deactivation.
class MoveObjectAnimation : public engine::SceneComponent {
public:
    engine::TweenSequence mySequence;

    // Linear, snapped to whole units; kept in mySequence.
    void MoveTo(engine::Ref<engine::Transform> target, float duration);
    // `duration` is a distance per frame in world units, not a time: the first step is taken at
    // once, the next ones a frame apart, until the object stands on the target.
    void MoveToPositionInMovement(engine::Ref<engine::Transform> target, float duration);
    void PauseAnimation();
    void ResumeAnimation();
    // Stops the move where it is, without completing it.
    void KillAnimation();

    static void Describe(engine::TypeBuilder<MoveObjectAnimation>& t);

private:
    engine::FrameTask Chase(engine::Ref<engine::Transform> target, float step);
    void WarnNoTarget(const char* operation) const;
};

}  // namespace Quirlo::NewClass::Utils::Events
