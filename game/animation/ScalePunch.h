#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Tumbalo::NewClass {

// The rest scale and the punch shared by ScaleAnimation and ScaleObjectAnimation; not a
// component of its own. Both act on the own object. A punch is one-shot unless `keepScaling`:
// each reset sets `isScaling` to `keepScaling`. The punch is not kept in mySequence, so stopping
// the kept animation never reaches it.
class ScalePunch : public engine::SceneComponent {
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
    // Refused while isScaling is false. Resets, punches (not kept), and resets again at its end.
    void PunchScale(engine::Vector3 punch, float duration, int vibration, float elasticity);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass
