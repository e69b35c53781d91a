/*
 * Ties a tween pool to a world and offers the calls that start animations. The constructor enters
 * the service in a list by serial, which is how handles find it again, and hooks the pool's
 * advance into the world's tween phase. Plain moves, scales, floats and colors go to the pool's
 * lanes; jumps, punches, rotations and getter/setter pairs become drivers passed to AddTween.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

// The plain pointer stays valid because the destructor takes the entry out.
struct LiveService {
    std::uint32_t serial;
    TweenService* service;
};

// Handles name their service by serial, so a handle kept past its world finds nothing.
std::vector<LiveService>& LiveServices() {
    // Built at the first call, so the list is ready even for a service made during static
    // initialization.
    static std::vector<LiveService> live;
    return live;
}
// Starts at 1 because 0 marks the empty handle. A destroyed service's serial is not handed back,
// so its old handles cannot reach a newer service.
std::uint32_t nextSerial = 1;

}  // namespace

TweenService::TweenService(World& world) : world(world), serial(nextSerial++) {
    LiveServices().push_back({serial, this});
    pool = std::make_unique<TweenPool>(serial, world.GetTime(), settings);
    // The lambda holds this, so the destructor has to remove the hook. Writing this->world picks
    // the member; the bare name would be the constructor's parameter, which is not captured.
    hook = world.AddPhaseHook(FramePhase::Tween,
                              [this] { pool->Advance(this->world.GetTime().deltaTime); });
    // The world keeps running frames while something animates.
    world.AddWorkProbe([s = serial] {
        // The probe is not removed in the destructor, so it holds the serial instead of this:
        // after the service is gone the lookup gives null and the answer is false.
        TweenService* service = FromSerial(s);
        return service && service->PlayingCount() > 0;
    });
}

TweenService::~TweenService() {
    world.RemovePhaseHook(hook);
    // Runs before the members are destroyed, so a handle used while the pool is torn down already
    // finds no service.
    std::erase_if(LiveServices(), [this](const LiveService& l) { return l.service == this; });
}

TweenService* TweenService::FromSerial(std::uint32_t serial) {
    for (const LiveService& l : LiveServices())
        if (l.serial == serial) return l.service;
    return nullptr;
}

void TweenService::Initialize(const TweenSettings& value) {
    settings = value;
    initialized = true;
}

TweenSequence TweenService::Move(Transform& target, Vector3 end, float duration, bool snapping) {
    return pool->AddTransform(target, end, duration, TweenPool::TransformPart::Position, snapping);
}

TweenSequence TweenService::LocalMove(Transform& target, Vector3 end, float duration,
                                      bool snapping) {
    return pool->AddTransform(target, end, duration, TweenPool::TransformPart::LocalPosition,
                              snapping);
}

TweenSequence TweenService::Jump(Transform& target, Vector3 end, float height, int jumps,
                                 float duration, bool snapping) {
    auto driver = drivers::Jump(target, end, height, jumps);
    // Has to be set before the driver is moved into the pool, as the local pointer is empty
    // afterwards.
    driver->snapping = snapping;
    return pool->AddTween(std::move(driver), duration, ObjectId{});
}

TweenSequence TweenService::Scale(Transform& target, Vector3 end, float duration) {
    return pool->AddTransform(target, end, duration, TweenPool::TransformPart::Scale, false);
}

TweenSequence TweenService::PunchScale(Transform& target, Vector3 punch, float duration,
                                       int vibrato, float elasticity) {
    // Written as a negation so that NaN is caught along with zero and negative durations. The
    // caller gets the empty handle, on which chained settings do nothing; Move instead starts a
    // tween of length 0 for such values.
    if (!(duration > 0.0f)) return {};
    return pool->AddTween(drivers::PunchScale(target, punch, vibrato, elasticity), duration,
                          ObjectId{});
}

TweenSequence TweenService::Rotate(Transform& target, Quaternion end, float duration) {
    return pool->AddTween(drivers::Rotation(target, end), duration, ObjectId{});
}

TweenSequence TweenService::LocalRotate(Transform& target, Vector3 endDegrees, float duration) {
    return pool->AddTween(drivers::LocalEuler(target, endDegrees), duration, ObjectId{});
}

template <class V>
TweenSequence TweenService::To(ObjectId guard, std::function<V()> getter,
                               std::function<void(V)> setter, V end, float duration) {
    // The guard goes to the driver, in the same place where LeaveLane passes a lane's life; the
    // pool's own id argument stays empty.
    return pool->AddTween(drivers::Value<V>(guard, std::move(getter), std::move(setter), end),
                          duration, ObjectId{});
}

template <class V>
TweenSequence TweenService::To(const Object& guard, std::function<V()> getter,
                               std::function<void(V)> setter, V end, float duration) {
    return To<V>(guard.Id(), std::move(getter), std::move(setter), end, duration);
}

// The bodies of To are in this source file, so each value type has to be instantiated here. A new
// type needs its own line below, or its callers fail to link.
#define ENGINE_TWEEN_VALUE(V)                                                     \
    template TweenSequence TweenService::To<V>(ObjectId, std::function<V()>,      \
                                               std::function<void(V)>, V, float); \
    template TweenSequence TweenService::To<V>(const Object&, std::function<V()>, \
                                               std::function<void(V)>, V, float);
ENGINE_TWEEN_VALUE(float)
ENGINE_TWEEN_VALUE(Vector2)
ENGINE_TWEEN_VALUE(Vector3)
ENGINE_TWEEN_VALUE(Color)
ENGINE_TWEEN_VALUE(Quaternion)
#undef ENGINE_TWEEN_VALUE

TweenSequence TweenService::FadeAlpha(const Object& guard, std::function<Color()> getter,
                                      std::function<void(Color)> setter, float alpha,
                                      float duration) {
    std::function<float()> read = [getter] { return getter ? getter().a : 0.0f; };
    // Reads the color again at each write and replaces only the alpha, so a red that turns blue in
    // the middle of a fade stays blue. Both functions are tested first because calling an empty
    // std::function throws.
    std::function<void(float)> write = [getter, setter](float a) {
        if (!getter || !setter) return;
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To<float>(guard.Id(), std::move(read), std::move(write), alpha, duration);
}

TweenSequence TweenService::FloatTo(const Object& owner, float& target, float end, float duration) {
    // The lane keeps the address of the float and checks only that the owner is alive before
    // writing, so the float must live at least as long as the owner.
    return pool->AddFloat(target, end, duration, owner.Id(), "Float");
}

TweenSequence TweenService::FadeTo(const Object& owner, Color& target, float alpha,
                                   float duration) {
    // Alpha runs as a plain float in the float lane, leaving red, green and blue alone. The lane
    // keeps the pointer to the kind's text, not a copy, so it should be a literal.
    return pool->AddFloat(target.a, alpha, duration, owner.Id(), "Fade");
}

TweenSequence TweenService::ColorTo(const Object& owner, Color& target, Color end, float duration) {
    return pool->AddColor(target, end, duration, owner.Id());
}

TweenSequence TweenService::Sequence() {
    return pool->AddSequence();
}

// The phase hook already advances the pool, so time passed here comes on top of the frame's own.
void TweenService::Advance(float deltaTime) {
    pool->Advance(deltaTime);
}
int TweenService::ActiveCount() const {
    return pool->ActiveCount();
}
// The work probe reads this too, so what it counts decides whether the service asks the world for
// more frames.
int TweenService::PlayingCount() const {
    return pool->PlayingCount();
}
void TweenService::KillAll() {
    pool->KillAll();
}

}  // namespace engine
