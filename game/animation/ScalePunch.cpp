/*
 * Takes a rest scale once in Awake; each accepted punch starts from it and returns to it through
 * ResetScale.
 */
#include "game/animation/ScalePunch.h"

#include "engine/scene/Transform.h"
#include "game/animation/Tweens.h"

namespace Tumbalo::NewClass {

void ScalePunch::Awake() {
    const engine::Transform* rest = scaleRef ? scaleRef.Get() : &GetTransform();
    scaleObject = rest->LocalScale();
}

void ScalePunch::ResetScale() {
    GetTransform().SetLocalScale(scaleObject);
    mySequence.Kill();
    isScaling = keepScaling;
}

// A punch of no duration makes no animation, so no reset follows.
void ScalePunch::PunchScale(engine::Vector3 punch, float duration, int vibration,
                            float elasticity) {
    if (!isScaling) return;
    // Puts the object back at rest first, so a punch begun during another does not take a
    // half-punched scale as its start. This may clear isScaling, which has already been tested.
    ResetScale();
    game::Tweens(*this)
        .PunchScale(GetTransform(), punch, duration, vibration, elasticity)
        .OnComplete(*this, [this] { ResetScale(); });
}

}  // namespace Tumbalo::NewClass
