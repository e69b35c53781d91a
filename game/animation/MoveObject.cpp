#include "game/animation/MoveObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/animation/Tweens.h"

namespace Tumbalo::NewClass {

void MoveObject::Awake() {
    game::Tweens(*this).Initialize();
    scale = GetTransform().LocalScale();
}

// Undoes the scale change of a curved move.
void MoveObject::OnEnable() {
    GetTransform().SetLocalScale(scale);
}

void MoveObject::OnDisable() {
    s.Kill();
}

void MoveObject::LinearMove(engine::Ref<engine::Transform> target) {
    if (!target) return;
    engine::TweenService& tweens = game::Tweens(*this);
    s = tweens.Sequence()
            .Append(tweens.Move(GetTransform(), target->Position(), durationMove)
                        .SetEase(engine::Ease::Linear))
            .OnComplete(*this, [this] { linearMoveCompleteEvent.Invoke(); });
}

void MoveObject::LinearMoveFrom(engine::Ref<engine::Transform> target) {
    if (!target) return;
    game::Tweens(*this)
        .Move(GetTransform(), target->Position(), durationMove)
        .SetEase(engine::Ease::Linear);
}

// The first leg's end mixes spaces: the world position plus the offset, taken as a local
// position. They agree for an object whose parent sits at the origin unturned and unscaled.
void MoveObject::CurveMove(engine::Ref<engine::Transform> target) {
    if (!target) return;
    engine::TweenService& tweens = game::Tweens(*this);
    engine::Transform& own = GetTransform();
    const engine::Vector3 start = own.Position();
    s = tweens.Sequence()
            .Append(tweens.LocalMove(own, start + addPosition, durationMoveCurve, true))
            .Append(tweens.Move(own, target->Position(), durationMoveCurve2, true))
            .Join(tweens.Scale(own, {scaleSize, scaleSize, scaleSize}, durationMoveCurve2))
            .OnComplete(*this, [this] { curveMoveCompleteEvent.Invoke(); });
}

void MoveObject::JumpMove(engine::Ref<engine::Transform> target) {
    if (!target) return;
    game::Tweens(*this)
        .Jump(GetTransform(), target->Position(), addPosition.y, 1, durationMove)
        .SetEase(engine::Ease::Linear);
}

void MoveObject::SetPosition(engine::Ref<engine::Transform> target) {
    if (target) GetTransform().SetPosition(target->Position());
}

// The endless loops asked of the move count once inside the sequence; the sequence's own
// endless loops repeat it, with the curve applied at both levels.
void MoveObject::LoopLocalMove(engine::Vector3 targetPosition) {
    engine::TweenService& tweens = game::Tweens(*this);
    s = tweens.Sequence()
            .Append(tweens.LocalMove(GetTransform(), targetPosition, durationMove)
                        .SetEase(ease)
                        .SetLoops(-1, loopType))
            .SetLoops(-1, loopType)
            .SetEase(ease);
}

// Inside a sequence without loops of its own the endless yoyo counts once: the object goes to
// `pos1` and stays.
void MoveObject::LoopMoveVector(engine::Vector3 pos1) {
    engine::TweenService& tweens = game::Tweens(*this);
    s = tweens.Sequence().Append(tweens.LocalMove(GetTransform(), pos1, durationMove)
                                     .SetEase(engine::Ease::Linear)
                                     .SetLoops(-1, engine::LoopType::Yoyo));
}

void MoveObject::ResetLocalPosition() {
    GetTransform().SetLocalPosition(initialPosition);
}

void MoveObject::PauseAnimation() {
    s.Pause();
}

void MoveObject::Describe(engine::TypeBuilder<MoveObject>& t) {
    using M = MoveObject;
    t.Field("durationMove", &M::durationMove)
        .Field("durationMoveCurve", &M::durationMoveCurve)
        .Field("durationMoveCurve2", &M::durationMoveCurve2)
        .Field("scaleSize", &M::scaleSize)
        .Field("addPosition", &M::addPosition)
        .Field("scale", &M::scale)
        .Field("initialPosition", &M::initialPosition)
        .Field("ease", &M::ease)
        .Field("loopType", &M::loopType)
        .Field("curveMoveCompleteEvent", &M::curveMoveCompleteEvent)
        .Field("linearMoveCompleteEvent", &M::linearMoveCompleteEvent)
        .State("s", &M::s)
        .Operation("LinearMove", &M::LinearMove)
        .Operation("LinearMoveFrom", &M::LinearMoveFrom)
        .Operation("CurveMove", &M::CurveMove)
        .Operation("JumpMove", &M::JumpMove)
        .Operation("SetPosition", &M::SetPosition)
        .Operation("LoopLocalMove", &M::LoopLocalMove)
        .Operation("LoopMoveVector", &M::LoopMoveVector)
        .Operation("ResetLocalPosition", &M::ResetLocalPosition)
        .Operation("PauseAnimation", &M::PauseAnimation);
}

}  // namespace Tumbalo::NewClass
