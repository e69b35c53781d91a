#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/ObjectId.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Object;
class Transform;
class TweenPool;

enum class TweenLogLevel { ErrorsOnly, Warnings, Verbose };

// The service's fixed settings. The defaults are the ones the game always asks for.
struct TweenSettings {
    // Finished animations are discarded, never reused: an old handle can never reach a newer
    // animation. (Kept for the record; the service never reuses them either way.)
    bool recycleTweens = false;
    // An animation whose target or guard was destroyed stops quietly, without its callbacks.
    // Off, the same happens with an error line naming the animation.
    bool safeMode = true;
    TweenLogLevel logLevel = TweenLogLevel::ErrorsOnly;
};

// The value-animation service of a world: tweens of transforms and of any value reached
// through a getter and a setter, sequences of them, loops, eases and completion callbacks.
// Advanced in the world's tween step on scaled game time.
//
// Timing: an animation counts time from the moment it was created (or played again), so one of
// 1 s made during a frame's update ends in the tween step of the first frame at least 1 s
// later. It reads its start value the first time it is advanced (a member of a sequence: the
// first time the sequence reaches it).
class TweenService final : public WorldService {
public:
    explicit TweenService(World& world);
    ~TweenService() override;

    // Repeatable: every caller passes the same settings, so their number and order do not
    // matter.
    void Initialize(const TweenSettings& settings = {});
    bool IsInitialized() const { return initialized; }
    const TweenSettings& Settings() const { return settings; }

    // ---- Transforms -------------------------------------------------------------------------
    TweenSequence Move(Transform& target, Vector3 end, float duration, bool snapping = false);
    TweenSequence LocalMove(Transform& target, Vector3 end, float duration, bool snapping = false);
    // Moves to `end` in `jumps` arcs of `height` (world units, up along y).
    TweenSequence Jump(Transform& target, Vector3 end, float height, int jumps, float duration,
                       bool snapping = false);
    TweenSequence Scale(Transform& target, Vector3 end, float duration);
    // Swings the local scale by `punch` and back like a spring: `vibrato` oscillations over the
    // duration, `elasticity` (0 to 1) how far it swings back past the start. Starts and ends
    // exactly at the start scale. A punch of no duration has nothing to swing: none is made
    // (the handle is empty, so no completion follows).
    TweenSequence PunchScale(Transform& target, Vector3 punch, float duration, int vibrato,
                             float elasticity);
    // World rotation, the short way between the two rotations.
    TweenSequence Rotate(Transform& target, Quaternion end, float duration);
    // Local rotation to Euler angles (degrees), each axis the short way (never beyond 360).
    TweenSequence LocalRotate(Transform& target, Vector3 endDegrees, float duration);

    // ---- Any value --------------------------------------------------------------------------
    // Animates whatever `setter` writes, from what `getter` reads at the start to `end`.
    // `guard` stands for the owner of the value: once it is destroyed the tween stops quietly,
    // and neither callable is called again. V is float, Vector2, Vector3, Color or Quaternion.
    template <class V>
    TweenSequence To(ObjectId guard, std::function<V()> getter, std::function<void(V)> setter,
                     V end, float duration);
    template <class V>
    TweenSequence To(const Object& guard, std::function<V()> getter, std::function<void(V)> setter,
                     V end, float duration);
    // Only the alpha of a colour (images, texts, sprites).
    TweenSequence FadeAlpha(const Object& guard, std::function<Color()> getter,
                            std::function<void(Color)> setter, float alpha, float duration);

    // ---- A value written straight into its place ----------------------------------------------
    // `target` is a member of `owner` (an object or one of its components) and is written
    // directly, from what it holds at the start to `end`; once `owner` is destroyed the tween
    // stops quietly and never touches `target` again. The cheapest tweens there are.
    TweenSequence FloatTo(const Object& owner, float& target, float end, float duration);
    // Only the alpha of `target`.
    TweenSequence FadeTo(const Object& owner, Color& target, float alpha, float duration);
    TweenSequence ColorTo(const Object& owner, Color& target, Color end, float duration);

    // An empty sequence to fill with Append, Join, Insert...; its own timeline is linear
    // unless it is given an ease.
    TweenSequence Sequence();

    // ---- Running ----------------------------------------------------------------------------
    // Advances every playing animation by `deltaTime` seconds; the world calls it in its tween
    // step, completion callbacks run inside it.
    void Advance(float deltaTime);
    // Top-level animations still active / active and not paused.
    int ActiveCount() const;
    int PlayingCount() const;
    // Kills everything, without completion callbacks.
    void KillAll();

    // The service a handle belongs to, if it still lives.
    static TweenService* FromSerial(std::uint32_t serial);
    TweenPool& Pool() { return *pool; }

private:
    World& world;
    TweenSettings settings;
    bool initialized = false;
    std::uint32_t serial = 0;
    int hook = 0;
    std::unique_ptr<TweenPool> pool;
};

}  // namespace engine
