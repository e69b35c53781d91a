#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::Utils::Events {

// The punch of ScaleAnimation alone, on its own object: one-shot unless `keepScaling`, since
// every reset sets `isScaling` to `keepScaling`. The punch is not kept in mySequence, so it
// always runs to its end; nothing is stopped on deactivation.
class ScaleObjectAnimation : public engine::SceneComponent {
public:
    engine::TweenSequence mySequence;
    engine::Ref<engine::Transform> scaleRef;
    // The rest scale, taken when created from `scaleRef`, or from the own object without one.
    engine::Vector3 scaleObject = engine::Vector3::One();
    bool keepScaling = false;
    bool isScaling = false;

    bool KeepScaling() const { return keepScaling; }
    void SetKeepScaling(bool value) { keepScaling = value; }
    bool IsScaling() const { return isScaling; }
    void SetIsScaling(bool value) { isScaling = value; }

    // Own object to the rest scale, the kept animation stopped, isScaling = keepScaling.
    void ResetScale();
    // Refused while isScaling is false. Resets, punches, and resets again at the punch's end.
    void PunchScale(engine::Vector3 punch, float duration, int vibration, float elasticity);

    static void Describe(engine::TypeBuilder<ScaleObjectAnimation>& t);

protected:
    void Awake() override;
};

}  // namespace Quirlo::NewClass::Utils::Events
