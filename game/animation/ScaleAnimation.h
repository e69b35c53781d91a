#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "game/animation/ScalePunch.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

class Vector3Data;

// Sets, animates and loops the local scale of `objectTransform` (which may be another object),
// and punches its own object's scale (ScalePunch). The punch and ResetScale act on the own
// object; the rest on `objectTransform`. Only the loop is kept in mySequence, so deactivation
// stops the loop but not a punch or a one-way animation.
class ScaleAnimation : public ScalePunch {
public:
    float duration = 0.0f;
    engine::Ref<engine::Transform> objectTransform;
    engine::Vector3 objectPosition;
    engine::Ease ease = engine::Ease::Unset;
    engine::LoopType loopType = engine::LoopType::Restart;

    // Get... because `Ease` and `LoopType` name types.
    engine::Ease GetEase() const { return ease; }
    void SetEase(engine::Ease value) { ease = value; }
    engine::LoopType GetLoopType() const { return loopType; }
    void SetLoopType(engine::LoopType value) { loopType = value; }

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
    void OnDisable() override;

private:
    // objectTransform, or nullptr with a warning naming the operation.
    engine::Transform* Scaled(const char* operation) const;
    void Warn(const char* operation, const char* what) const;
    void AnimateTo(const char* operation, engine::Vector3 end);
};

}  // namespace Tumbalo::NewClass
