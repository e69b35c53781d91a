#pragma once

#include "engine/base/Vector3.h"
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

class Vector3Data;

// Sets, animates and loops the local scale of `objectTransform` (which may be another object),
// and punches its own object's scale. The punch and ResetScale act on the own object; the rest
// on `objectTransform`. Only the loop is kept in mySequence, so deactivation stops the loop but
// not a punch or a one-way animation. A punch is one-shot unless `keepScaling`: each reset sets
// `isScaling` to `keepScaling`.
class ScaleAnimation : public engine::SceneComponent {
public:
    float duration = 0.0f;
    engine::Ref<engine::Transform> objectTransform;
    engine::Vector3 objectPosition;
    engine::TweenSequence mySequence;
    engine::Ref<engine::Transform> scaleRef;
    // The rest scale, taken when created from `scaleRef`, or from the own object without one.
    engine::Vector3 scaleObject = engine::Vector3::One();
    bool keepScaling = false;
    bool isScaling = false;
    engine::Ease ease = engine::Ease::Unset;
    engine::LoopType loopType = engine::LoopType::Restart;

    bool KeepScaling() const { return keepScaling; }
    void SetKeepScaling(bool value) { keepScaling = value; }
    bool IsScaling() const { return isScaling; }
    void SetIsScaling(bool value) { isScaling = value; }
    // Get... because `Ease` and `LoopType` name types.
    engine::Ease GetEase() const { return ease; }
    void SetEase(engine::Ease value) { ease = value; }
    engine::LoopType GetLoopType() const { return loopType; }
    void SetLoopType(engine::LoopType value) { loopType = value; }

    // Own object to the rest scale, the kept animation stopped, isScaling = keepScaling.
    void ResetScale();
    // Refused while isScaling is false. Resets, punches (not kept), and resets again at its end.
    void PunchScale(engine::Vector3 punch, float duration, int vibration, float elasticity);
    // Resets, then loops objectTransform's scale to `value` for ever (kept).
    void ScaleObjectLoopVector3(engine::Vector3 value);
    // Animate to the value, then set it exactly when done; `position` is not used.
    void ScaleObjectValue(engine::Vector3 scaleValue, engine::Vector3 position);
    void ScaleObjectSetValueFromVector3(engine::Vector3 scaleValue);
    void ScaleObjectSetDataAnimation(engine::Ref<Vector3Data> scaleValue);
    // To the reference's local scale as it is now; nothing is set at the end.
    void ScaleObjectAnimationByTransform(engine::Ref<engine::Transform> scaleValue);
    void ScaleObjectByTransform(engine::Ref<engine::Transform> scaleValue);
    void SetScaleVector3(engine::Vector3 scaleValue);
    void SetScaleData(engine::Ref<Vector3Data> scaleValue);
    void SetScaleObjectData(engine::Ref<Vector3Data> scaleValue);
    // Takes the reference's scale, vertical position and rectangle size at once.
    void ScaleObject(engine::Ref<engine::Transform> scaleValue);
    void PauseAnimation();

    static void Describe(engine::TypeBuilder<ScaleAnimation>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // objectTransform, or nullptr with a warning naming the operation.
    engine::Transform* Scaled(const char* operation) const;
    void Warn(const char* operation, const char* what) const;
    void AnimateTo(const char* operation, engine::Vector3 end);
};

}  // namespace Tumbalo::NewClass
