#pragma once

#include "engine/base/Vector3.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Straight, curved, jumping and looping moves of its own object. The moves kept in `s`
// (LinearMove, CurveMove, LoopLocalMove, LoopMoveVector) stop on deactivation without their
// completion event; LinearMoveFrom and JumpMove are not kept and run on. A new kept move
// replaces the handle without stopping the one before, so PauseAnimation reaches only the
// newest.
class MoveObject : public engine::SceneComponent {
public:
    float durationMove = 0.0f;
    float durationMoveCurve = 0.0f;
    float durationMoveCurve2 = 0.0f;
    float scaleSize = 1.0f;
    // The first leg's offset of the curved move; its y is also the jump's height.
    engine::Vector3 addPosition;
    // The local scale when created, restored at every activation.
    engine::Vector3 scale = engine::Vector3::One();
    engine::Vector3 initialPosition;
    engine::Ease ease = engine::Ease::Unset;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::ConfigurableEvent<> curveMoveCompleteEvent;
    engine::ConfigurableEvent<> linearMoveCompleteEvent;
    engine::TweenSequence s;

    // Those taking a target do nothing without one.
    void LinearMove(engine::Ref<engine::Transform> target);
    void LinearMoveFrom(engine::Ref<engine::Transform> target);
    void CurveMove(engine::Ref<engine::Transform> target);
    void JumpMove(engine::Ref<engine::Transform> target);
    void SetPosition(engine::Ref<engine::Transform> target);
    void LoopLocalMove(engine::Vector3 targetPosition);
    void LoopMoveVector(engine::Vector3 pos1);
    void ResetLocalPosition();
    void PauseAnimation();

    static void Describe(engine::TypeBuilder<MoveObject>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tumbalo::NewClass
