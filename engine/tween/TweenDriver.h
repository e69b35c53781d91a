#pragma once

// Inside engine/tween: what a single tween changes. The pool decides the progress; a driver
// reads the start value once and writes the value for an eased progress.

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/scene/ObjectId.h"

namespace engine {

class Transform;

class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Reads the start value. False when the target is gone.
    virtual bool Capture() = 0;
    // Starts again from the current value with the same change (the next loop of an
    // incremental sequence goes on from wherever the last one left the value).
    virtual bool Rebase() = 0;
    // Writes the value at eased progress `progress` (0 to 1, overshooting for some curves), with
    // `passes` whole changes already added by its own incremental loops. False when the target
    // is gone.
    virtual bool Apply(float progress, int passes) = 0;
    // What it animates, for the text form of handles ("Move", "Scale", "Float"...).
    virtual const char* Kind() const = 0;

    bool snapping = false;
};

namespace drivers {

std::unique_ptr<TweenDriver> Position(Transform& target, Vector3 end, bool local);
std::unique_ptr<TweenDriver> Jump(Transform& target, Vector3 end, float height, int jumps);
std::unique_ptr<TweenDriver> Scale(Transform& target, Vector3 end);
std::unique_ptr<TweenDriver> PunchScale(Transform& target, Vector3 punch, int vibrato,
                                        float elasticity);
std::unique_ptr<TweenDriver> Rotation(Transform& target, Quaternion end);
std::unique_ptr<TweenDriver> LocalEuler(Transform& target, Vector3 endDegrees);
template <class V>
std::unique_ptr<TweenDriver> Value(ObjectId guard, std::function<V()> getter,
                                   std::function<void(V)> setter, V end);

// The punch's spring curve at progress t: 0 at both ends, first swing exactly to 1, swings
// back below 0 at most `elasticity`, amplitude fading to 0 at the end.
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace drivers
}  // namespace engine
