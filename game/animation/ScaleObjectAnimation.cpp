#include "game/animation/ScaleObjectAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace Quirlo::NewClass::Utils::Events {

void ScaleObjectAnimation::Awake() {
    const engine::Transform* rest = scaleRef ? scaleRef.Get() : &GetTransform();
    scaleObject = rest->LocalScale();
}

void ScaleObjectAnimation::ResetScale() {
    GetTransform().SetLocalScale(scaleObject);
    mySequence.Kill();
    isScaling = keepScaling;
}

// A punch of no duration makes no animation, so no reset follows.
void ScaleObjectAnimation::PunchScale(engine::Vector3 punch, float duration, int vibration,
                                      float elasticity) {
    if (!isScaling) return;
    ResetScale();
    GetWorld()
        .GetService<engine::TweenService>()
        .PunchScale(GetTransform(), punch, duration, vibration, elasticity)
        .OnComplete(*this, [this] { ResetScale(); });
}

void ScaleObjectAnimation::Describe(engine::TypeBuilder<ScaleObjectAnimation>& t) {
    using S = ScaleObjectAnimation;
    t.Field("scaleRef", &S::scaleRef)
        .Field("scaleObject", &S::scaleObject)
        .Field("keepScaling", &S::keepScaling)
        .Field("isScaling", &S::isScaling)
        .State("mySequence", &S::mySequence)
        .Property("KeepScaling", &S::KeepScaling, &S::SetKeepScaling)
        .Property("IsScaling", &S::IsScaling, &S::SetIsScaling)
        .Operation("ResetScale", &S::ResetScale)
        .Operation("PunchScale", &S::PunchScale);
}

}  // namespace Quirlo::NewClass::Utils::Events
