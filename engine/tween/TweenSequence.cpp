/*
 * Passes calls made on a weak handle to the pool that holds the animation. Each method finds the
 * pool through the service serial kept in the handle, then hands over the whole handle so the pool
 * gets the index and generation too. When no pool is found, the settings do nothing and still
 * return the handle, while the readers give false, zero or a short text.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/base/Text.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// Looked up anew for every call, since the pool belongs to its service and a kept pointer could
// outlive it. Serial 0 is the empty handle and skips the search.
TweenPool* PoolOf(std::uint32_t serial) {
    if (serial == 0) return nullptr;
    TweenService* service = TweenService::FromSerial(serial);
    return service ? &service->Pool() : nullptr;
}

}  // namespace

bool TweenSequence::IsActive() const {
    TweenPool* pool = PoolOf(service);
    return pool && pool->IsActive(*this);
}

bool TweenSequence::IsPlaying() const {
    TweenPool* pool = PoolOf(service);
    return pool && pool->IsPlaying(*this);
}

// Const because the handle itself stays as it is; only the animation it names changes.
void TweenSequence::Pause() const {
    if (TweenPool* pool = PoolOf(service)) pool->Pause(*this);
}

void TweenSequence::Play() const {
    if (TweenPool* pool = PoolOf(service)) pool->Play(*this);
}

void TweenSequence::Kill(bool complete) const {
    if (TweenPool* pool = PoolOf(service)) pool->Kill(*this, complete);
}

// The copy returned equals this handle even if nothing was set, so a chain runs on harmlessly from
// an empty handle.
TweenSequence TweenSequence::SetEase(Ease ease) const {
    if (TweenPool* pool = PoolOf(service)) pool->SetEase(*this, ease);
    return *this;
}

TweenSequence TweenSequence::SetLoops(int count, LoopType type) const {
    if (TweenPool* pool = PoolOf(service)) pool->SetLoops(*this, count, type);
    return *this;
}

TweenSequence TweenSequence::SetSnapping(bool snapping) const {
    if (TweenPool* pool = PoolOf(service)) pool->SetSnapping(*this, snapping);
    return *this;
}

TweenSequence TweenSequence::OnComplete(std::function<void()> callback) const {
    if (TweenPool* pool = PoolOf(service)) pool->SetOnComplete(*this, std::move(callback), {});
    return *this;
}

TweenSequence TweenSequence::OnComplete(const Object& guard, std::function<void()> callback) const {
    // Only the guard's id is handed on, so the guard may be destroyed before the callback is due.
    if (TweenPool* pool = PoolOf(service))
        pool->SetOnComplete(*this, std::move(callback), guard.Id());
    return *this;
}

TweenSequence TweenSequence::SetGuard(const Object& guard) const {
    if (TweenPool* pool = PoolOf(service)) pool->SetGuard(*this, guard.Id());
    return *this;
}

TweenSequence TweenSequence::Append(TweenSequence member) const {
    if (TweenPool* pool = PoolOf(service)) pool->Nest(*this, member, TweenPool::Place::Append, 0);
    return *this;
}

TweenSequence TweenSequence::Join(TweenSequence member) const {
    if (TweenPool* pool = PoolOf(service)) pool->Nest(*this, member, TweenPool::Place::Join, 0);
    return *this;
}

TweenSequence TweenSequence::Insert(float atTime, TweenSequence member) const {
    if (TweenPool* pool = PoolOf(service))
        pool->Nest(*this, member, TweenPool::Place::Insert, atTime);
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (TweenPool* pool = PoolOf(service)) pool->AppendInterval(*this, seconds);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    // True places the callback at the end, which leaves the time of 0 as a filler; InsertCallback
    // passes false and a real time.
    if (TweenPool* pool = PoolOf(service))
        pool->AddCallback(*this, std::move(callback), {}, true, 0);
    return *this;
}

TweenSequence TweenSequence::AppendCallback(const Object& guard,
                                            std::function<void()> callback) const {
    if (TweenPool* pool = PoolOf(service))
        pool->AddCallback(*this, std::move(callback), guard.Id(), true, 0);
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float atTime, std::function<void()> callback) const {
    if (TweenPool* pool = PoolOf(service))
        pool->AddCallback(*this, std::move(callback), {}, false, atTime);
    return *this;
}

float TweenSequence::Duration(bool includeLoops) const {
    TweenPool* pool = PoolOf(service);
    // Without a pool this reads 0, not the -1 that stands for endless loops.
    return pool ? pool->Duration(*this, includeLoops) : 0.0f;
}

float TweenSequence::Elapsed() const {
    TweenPool* pool = PoolOf(service);
    return pool ? pool->Elapsed(*this) : 0.0f;
}

std::string TweenSequence::ToString() const {
    // Tested before the lookup because two cases find no pool but read differently: the empty
    // handle gives an empty string, a handle with index 7 whose service is gone gives "#7
    // inactive".
    if (IsEmpty()) return {};
    TweenPool* pool = PoolOf(service);
    return pool ? pool->Describe(*this) : Str("#", index, " inactive");
}

}  // namespace engine
