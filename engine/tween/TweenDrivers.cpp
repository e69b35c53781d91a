/*
 * Implements the drivers that turn eased progress into values written to a transform or through a
 * setter. Capture must run before Apply, since it reads the start that every blend is measured
 * from; Rebase reads a new start for the next loop and keeps the size of the change. Transform
 * drivers share one template that resolves the target and leaves reading and writing to
 * subclasses, while the value driver uses callbacks and an optional guard object. Only the
 * position and jump drivers honour snapping. The factory functions at the end are the way in, as
 * the classes are local to this file.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "engine/base/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenBlend.h"
#include "engine/tween/TweenDriver.h"

namespace engine::drivers {
namespace {

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Round(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// Wraps an angle difference into (-180, 180]: the short way round.
float ShortAngle(float degrees) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 350 becomes -10, -270 becomes 90.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // The comparison includes -180, so a half turn comes out as +180 whichever sign it had.
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// `delta` applied `times` times: the same turn repeated (negative: undone).
Quaternion Repeat(Quaternion delta, int times) {
    // Zero times leaves the identity, so nothing is turned.
    Quaternion q = Quaternion::Identity();
    const Quaternion step = times >= 0 ? delta : delta.Inverse();
    for (int i = 0; i < std::abs(times); ++i)
        q = step * q;
    // Removes the rounding drift that repeated products build up.
    return q.Normalized();
}

// Blending of the value types the generic tween takes: those of TweenBlend.h and rotations.
using engine::Blend;
// The slerp is unclamped so that overshooting curves can turn past the end. Finished passes are
// put in front as whole turns from a to b: with one pass and p at 0 the result is b, exactly where
// the previous loop ended.
Quaternion Blend(Quaternion a, Quaternion b, float p, int passes) {
    const Quaternion q = Quaternion::SlerpUnclamped(a, b, p);
    return passes == 0 ? q : Repeat(b * a.Inverse(), passes) * q;
}

// `end` moved along with a start that went from `from` to `to`.
template <class V>
V Shift(V end, V from, V to) {
    // With an end of 10 and a start that moved from 0 to 10, the new end is 20.
    return end - from + to;
}
// Works on each channel without clamping, so repeated loops can carry a channel outside 0 to 1.
Color Shift(Color end, Color from, Color to) {
    return {end.r - from.r + to.r, end.g - from.g + to.g, end.b - from.b + to.b,
            end.a - from.a + to.a};
}
// Takes the turn that led from the old start to the old end and applies it to the new start, in
// the same multiplication order as Blend.
Quaternion Shift(Quaternion end, Quaternion from, Quaternion to) {
    return (end * from.Inverse() * to).Normalized();
}

// A tween of one value of a transform: read when it starts, blended towards `end`, written back.
// A destroyed transform ends it quietly.
template <class V>
class TransformDriver : public TweenDriver {
public:
    TransformDriver(Transform& t, V end) : target(t), end(end) {}
    bool Capture() override {
        Transform* t = target.Get();
        if (!t) return false;
        start = Read(*t);
        return true;
    }
    // Incremental loops go on from where the last pass ended, with the end moved along.
    bool Rebase() override {
        // Saved first because Capture overwrites the start. For a tween from 2 to 5 that ended at
        // 5, the start becomes 5 and the end 8.
        const V from = start;
        if (!Capture()) return false;
        end = Shift(end, from, start);
        return true;
    }
    bool Apply(float p, int passes) override {
        // Looked up on each call, since the transform may be destroyed between two frames.
        Transform* t = target.Get();
        if (!t) return false;
        Write(*t, p, passes);
        return true;
    }

protected:
    virtual V Read(const Transform& t) const = 0;
    virtual void Write(Transform& t, float p, int passes) = 0;

    // The start holds a real value only after Capture has succeeded. The end is fixed at
    // construction and moves only in Rebase.
    Ref<Transform> target;
    V start{};
    V end;
};

class PositionDriver final : public TransformDriver<Vector3> {
public:
    PositionDriver(Transform& t, Vector3 end, bool local) : TransformDriver(t, end), local(local) {}
    const char* Kind() const override { return local ? "LocalMove" : "Move"; }

private:
    Vector3 Read(const Transform& t) const override {
        return local ? t.LocalPosition() : t.Position();
    }
    void Write(Transform& t, float p, int passes) override {
        Vector3 v = Blend(start, end, p, passes);
        // Rounds only the written value, not the start or end, so errors do not add up: going from
        // 0 to 10, progress 0.26 gives 2.6 and writes 3.
        if (snapping) v = Round(v);
        local ? t.SetLocalPosition(v) : t.SetPosition(v);
    }

    bool local;
};

class JumpDriver final : public TransformDriver<Vector3> {
public:
    // At least one jump is kept, as zero would leave the move without an arc.
    JumpDriver(Transform& t, Vector3 end, float height, int jumps)
        : TransformDriver(t, end), height(height), jumps(std::max(1, jumps)) {}
    const char* Kind() const override { return "Jump"; }

private:
    Vector3 Read(const Transform& t) const override { return t.Position(); }
    void Write(Transform& t, float p, int passes) override {
        Vector3 v = Blend(start, end, p, passes);
        // Each jump is a parabola over its share of the move; at the end it has landed.
        const float along = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(jumps);
        // The fraction of the current jump that is done. Progress is clamped for the arc only, so
        // an overshooting curve still carries the straight move past its end but adds no extra
        // hop.
        const float f = p >= 1.0f ? 0.0f : along - std::floor(along);
        // The factor 4 makes the peak equal to the height. With 2 jumps, progress 0.25 is halfway
        // through the first, so f is 0.5 and the full height is added; at 0.625 f is 0.25 and
        // three quarters are added.
        v.y += height * 4.0f * f * (1.0f - f);
        if (snapping) v = Round(v);
        t.SetPosition(v);
    }

    float height;
    int jumps;
};

class ScaleDriver final : public TransformDriver<Vector3> {
public:
    using TransformDriver::TransformDriver;
    const char* Kind() const override { return "Scale"; }

private:
    Vector3 Read(const Transform& t) const override { return t.LocalScale(); }
    void Write(Transform& t, float p, int passes) override {
        t.SetLocalScale(Blend(start, end, p, passes));
    }
};

class PunchScaleDriver final : public TransformDriver<Vector3> {
public:
    // The inherited end is unused and stays zero; the change comes from the punch vector alone.
    PunchScaleDriver(Transform& t, Vector3 punch, int vibrato, float elasticity)
        : TransformDriver(t, Vector3{}), punch(punch), vibrato(vibrato), elasticity(elasticity) {}
    // A punch leaves nothing behind, so incremental loops add nothing.
    bool Rebase() override { return Capture(); }
    const char* Kind() const override { return "PunchScale"; }

private:
    Vector3 Read(const Transform& t) const override { return t.LocalScale(); }
    void Write(Transform& t, float p, int) override {
        // The curve is 0 at both ends, so the last write restores the captured scale exactly. In
        // between, a start of 1 and a punch of 0.5 peak at 1.5.
        t.SetLocalScale(start + punch * PunchCurve(p, vibrato, elasticity));
    }

    Vector3 punch;
    int vibrato;
    float elasticity;
};

class RotationDriver final : public TransformDriver<Quaternion> {
public:
    // Normalized once here, so the blend and the repeated turns work from a unit rotation.
    RotationDriver(Transform& t, Quaternion end) : TransformDriver(t, end.Normalized()) {}
    const char* Kind() const override { return "Rotate"; }

private:
    Quaternion Read(const Transform& t) const override { return t.Rotation(); }
    void Write(Transform& t, float p, int passes) override {
        t.SetRotation(Blend(start, end, p, passes));
    }
};

// Turns each Euler angle the short way to its end; incremental loops repeat the same turn.
class LocalEulerDriver final : public TransformDriver<Vector3> {
public:
    using TransformDriver::TransformDriver;
    bool Capture() override {
        if (!TransformDriver::Capture()) return false;
        // The turn is fixed at capture. From 350 to 10 the difference of -340 wraps to 20, so the
        // angle runs on to 370 instead of back through 180.
        delta = {ShortAngle(end.x - start.x), ShortAngle(end.y - start.y),
                 ShortAngle(end.z - start.z)};
        return true;
    }
    // Calls the base capture to keep the stored turn. The end is never moved along, so measuring
    // again after a full loop would give a turn of zero.
    bool Rebase() override { return TransformDriver::Capture(); }
    const char* Kind() const override { return "LocalRotate"; }

private:
    Vector3 Read(const Transform& t) const override { return t.LocalEulerAngles(); }
    void Write(Transform& t, float p, int passes) override {
        t.SetLocalEulerAngles(start + delta * (p + static_cast<float>(passes)));
    }

    Vector3 delta;
};

// Only these five types have a name. A type newly instantiated at the end of the file needs a
// branch here as well.
template <class V>
const char* KindName() {
    if constexpr (std::is_same_v<V, float>) return "Float";
    if constexpr (std::is_same_v<V, Vector2>) return "Vector2";
    if constexpr (std::is_same_v<V, Vector3>) return "Vector3";
    if constexpr (std::is_same_v<V, Color>) return "Color";
    if constexpr (std::is_same_v<V, Quaternion>) return "Quaternion";
}

// Animates a value known only through callbacks. The guard ties the tween to an object's life, so
// neither callback runs once that object is gone.
template <class V>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(ObjectId guard, std::function<V()> getter, std::function<void(V)> setter, V end)
        : guard(guard), getter(std::move(getter)), setter(std::move(setter)), end(end) {}
    bool Capture() override {
        if (!Alive()) return false;
        // Without a getter the tween starts from a value-initialized V, which is 0 for a float.
        start = getter ? getter() : V{};
        return true;
    }
    bool Rebase() override {
        const V from = start;
        if (!Capture()) return false;
        end = Shift(end, from, start);
        return true;
    }
    bool Apply(float p, int passes) override {
        if (!Alive()) return false;
        // Without a setter nothing is written, yet the call still succeeds, so the tween is not
        // reported as having lost its target.
        if (setter) setter(Blend(start, end, p, passes));
        return true;
    }
    const char* Kind() const override { return KindName<V>(); }

private:
    // A null guard means the tween depends on no object and never ends for this reason.
    bool Alive() const { return guard.IsNull() || ObjectRegistry::IsAlive(guard); }

    ObjectId guard;
    std::function<V()> getter;
    std::function<void(V)> setter;
    V start{};
    V end;
};

}  // namespace

float PunchCurve(float t, int vibrato, float elasticity) {
    // Written as a negated comparison so that NaN also gives 0.
    if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
    const float n = static_cast<float>(std::max(1, vibrato));
    // At 0 the swings below zero vanish; at 1 they are as strong as those above.
    const float swingBack = std::clamp(elasticity, 0.0f, 1.0f);
    // The curve makes n full sine waves, and the first reaches its top a quarter of the way
    // through its own period.
    const float firstPeak = 1.0f / (4.0f * n);
    // Full strength is held up to the first peak, so that it reaches 1, and then fades evenly to
    // 0. With vibrato 2 the peak is at 0.125; at t 0.375 the sine is -1 and the amplitude about
    // 0.71, so elasticity 0.5 gives about -0.36.
    const float amplitude = t <= firstPeak ? 1.0f : (1.0f - t) / (1.0f - firstPeak);
    const float v = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * n * t);
    return v < 0.0f ? v * swingBack : v;
}

std::unique_ptr<TweenDriver> Position(Transform& target, Vector3 end, bool local) {
    return std::make_unique<PositionDriver>(target, end, local);
}
std::unique_ptr<TweenDriver> Jump(Transform& target, Vector3 end, float height, int jumps) {
    return std::make_unique<JumpDriver>(target, end, height, jumps);
}
std::unique_ptr<TweenDriver> Scale(Transform& target, Vector3 end) {
    return std::make_unique<ScaleDriver>(target, end);
}
std::unique_ptr<TweenDriver> PunchScale(Transform& target, Vector3 punch, int vibrato,
                                        float elasticity) {
    return std::make_unique<PunchScaleDriver>(target, punch, vibrato, elasticity);
}
std::unique_ptr<TweenDriver> Rotation(Transform& target, Quaternion end) {
    return std::make_unique<RotationDriver>(target, end);
}
std::unique_ptr<TweenDriver> LocalEuler(Transform& target, Vector3 endDegrees) {
    return std::make_unique<LocalEulerDriver>(target, endDegrees);
}
template <class V>
std::unique_ptr<TweenDriver> Value(ObjectId guard, std::function<V()> getter,
                                   std::function<void(V)> setter, V end) {
    return std::make_unique<ValueDriver<V>>(guard, std::move(getter), std::move(setter), end);
}

// The template's body is visible only in this file, so other files can link only against the types
// instantiated here.
template std::unique_ptr<TweenDriver> Value<float>(ObjectId, std::function<float()>,
                                                   std::function<void(float)>, float);
template std::unique_ptr<TweenDriver> Value<Vector2>(ObjectId, std::function<Vector2()>,
                                                     std::function<void(Vector2)>, Vector2);
template std::unique_ptr<TweenDriver> Value<Vector3>(ObjectId, std::function<Vector3()>,
                                                     std::function<void(Vector3)>, Vector3);
template std::unique_ptr<TweenDriver> Value<Color>(ObjectId, std::function<Color()>,
                                                   std::function<void(Color)>, Color);
template std::unique_ptr<TweenDriver> Value<Quaternion>(ObjectId, std::function<Quaternion()>,
                                                        std::function<void(Quaternion)>,
                                                        Quaternion);

}  // namespace engine::drivers
