// The lanes of the common kinds: adding, keeping a lane's copy of a record in step, leaving a
// lane for a sequence, and the loops that advance them.
//
// A lane's loop does what AdvanceRoot would for a tween in the middle of its play: add the
// frame's time, write the eased value. Whatever else may happen to a tween in a frame (its
// first advance, its end, a target or guard gone) is left to AdvanceRoot itself, called for
// that tween where the loop stands, so callbacks run in the order the animations were made.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/base/Time.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenBlend.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

// The frames' tolerance (TweenPool.cpp): a tween within it of its end ends this frame.
constexpr double kEpsilon = 1e-5;
// How far ahead a loop over scattered targets fetches them.
constexpr std::size_t kAhead = 32;

Vector3 Read(const Transform& t, TweenPool::TransformPart part) {
    switch (part) {
        case TweenPool::TransformPart::LocalPosition:
            return t.LocalPosition();
        case TweenPool::TransformPart::Scale:
            return t.LocalScale();
        default:
            return t.Position();
    }
}

void Write(Transform& t, TweenPool::TransformPart part, Vector3 v, bool snapping) {
    if (snapping && part != TweenPool::TransformPart::Scale)
        v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    switch (part) {
        case TweenPool::TransformPart::LocalPosition:
            t.SetLocalPosition(v);
            break;
        case TweenPool::TransformPart::Scale:
            t.SetLocalScale(v);
            break;
        default:
            t.SetPosition(v);
            break;
    }
}

}  // namespace

// ---- Adding -------------------------------------------------------------------------------------

std::uint32_t TweenPool::AddToLane(Lane lane, float duration, ObjectId life) {
    const std::uint32_t index = Allocate();
    Node& n = At(index);
    n.kind = Kind::Tween;
    n.state = State::Playing;
    n.duration = duration > 0.0f ? duration : 0.0;  // also NaN
    n.anchor = time.time;
    n.lane = lane;
    LaneClock clock;
    clock.duration = static_cast<float>(n.duration);
    clock.life = life;
    const LaneRecord record{index, nextOrder++, nullptr};
    auto add = [&](auto& to) {
        n.slot = static_cast<std::uint32_t>(to.tweens.size());
        to.tweens.emplace_back().clock = clock;
        to.records.push_back(record);
    };
    switch (lane) {
        case Lane::Float:
            add(floats);
            break;
        case Lane::Transform:
            add(transforms);
            break;
        default:
            add(colors);
            break;
    }
    ++laneActive;
    SyncLane(n);
    return index;
}

TweenSequence TweenPool::AddFloat(float& target, float end, float duration, ObjectId owner,
                                  const char* kind) {
    const std::uint32_t index = AddToLane(Lane::Float, duration, owner);
    FloatTween& t = floats.tweens[At(index).slot];
    t.target = &target;
    t.end = end;
    floats.records[At(index).slot].kind = kind;
    return HandleOf(index);
}

TweenSequence TweenPool::AddTransform(Transform& target, Vector3 end, float duration,
                                      TransformPart part, bool snapping) {
    const std::uint32_t index = AddToLane(Lane::Transform, duration, RefIdOf(target));
    TransformTween& t = transforms.tweens[At(index).slot];
    t.target = &target;
    t.end = end;
    t.part = part;
    t.clock.snapping = snapping;
    return HandleOf(index);
}

TweenSequence TweenPool::AddColor(Color& target, Color end, float duration, ObjectId owner) {
    const std::uint32_t index = AddToLane(Lane::Color, duration, owner);
    ColorTween& t = colors.tweens[At(index).slot];
    t.target = &target;
    t.end = end;
    return HandleOf(index);
}

// ---- The record and its lane --------------------------------------------------------------------

TweenPool::LaneClock& TweenPool::ClockOf(const Node& n) {
    switch (n.lane) {
        case Lane::Float:
            return floats.tweens[n.slot].clock;
        case Lane::Transform:
            return transforms.tweens[n.slot].clock;
        default:
            return colors.tweens[n.slot].clock;
    }
}

const TweenPool::LaneClock& TweenPool::ClockOf(const Node& n) const {
    return const_cast<TweenPool*>(this)->ClockOf(n);
}

const char* TweenPool::KindOf(const Node& n) const {
    if (n.kind == Kind::Sequence) return "Sequence";
    switch (n.lane) {
        case Lane::None:
            return n.driver->Kind();
        case Lane::Float:
            return floats.records[n.slot].kind;
        case Lane::Transform:
            switch (transforms.tweens[n.slot].part) {
                case TransformPart::LocalPosition:
                    return "LocalMove";
                case TransformPart::Scale:
                    return "Scale";
                default:
                    return "Move";
            }
        default:
            return "Color";
    }
}

void TweenPool::SyncLane(Node& n) {
    if (n.lane == Lane::None) return;
    LaneClock& clock = ClockOf(n);
    if (clock.flags & kPaused) --lanePaused;
    clock.ease = n.ease;
    clock.type = n.loopType;
    clock.loops = EffectiveLoops(n);
    clock.flags = 0;
    if (n.state == State::Paused) {
        clock.flags |= kPaused;
        ++lanePaused;
    }
    if (n.fresh || !n.started || !n.guard.IsNull()) clock.flags |= kEventful;
}

void TweenPool::FreeLane(Node& n) {
    LaneClock& clock = ClockOf(n);
    if (clock.flags & kPaused) --lanePaused;
    clock.flags = kFree;
    --laneActive;
    lanesStale = true;
    n.lane = Lane::None;
}

// What the lane did becomes a driver's: the same target, end and setting.
void TweenPool::LeaveLane(Node& n) {
    std::unique_ptr<TweenDriver> driver;
    switch (n.lane) {
        case Lane::Float: {
            const FloatTween& t = floats.tweens[n.slot];
            float* target = t.target;
            driver = drivers::Value<float>(
                t.clock.life, [target] { return *target; }, [target](float v) { *target = v; },
                t.end);
            break;
        }
        case Lane::Transform: {
            const TransformTween& t = transforms.tweens[n.slot];
            driver =
                t.part == TransformPart::Scale
                    ? drivers::Scale(*t.target, t.end)
                    : drivers::Position(*t.target, t.end, t.part == TransformPart::LocalPosition);
            driver->snapping = t.clock.snapping;
            break;
        }
        case Lane::Color: {
            const ColorTween& t = colors.tweens[n.slot];
            Color* target = t.target;
            driver = drivers::Value<Color>(
                t.clock.life, [target] { return *target; }, [target](Color v) { *target = v; },
                t.end);
            break;
        }
        case Lane::None:
            return;
    }
    FreeLane(n);
    n.driver = std::move(driver);
}

bool TweenPool::CaptureLane(Node& n) {
    const LaneClock& clock = ClockOf(n);
    if (!ObjectRegistry::IsAlive(clock.life)) return false;
    switch (n.lane) {
        case Lane::Float: {
            FloatTween& t = floats.tweens[n.slot];
            t.start = *t.target;
            return true;
        }
        case Lane::Transform: {
            TransformTween& t = transforms.tweens[n.slot];
            t.start = Read(*t.target, t.part);
            return true;
        }
        default: {
            ColorTween& t = colors.tweens[n.slot];
            t.start = *t.target;
            return true;
        }
    }
}

bool TweenPool::ApplyLane(Node& n, float progress, int passes) {
    const LaneClock& clock = ClockOf(n);
    if (!ObjectRegistry::IsAlive(clock.life)) return false;
    switch (n.lane) {
        case Lane::Float: {
            FloatTween& t = floats.tweens[n.slot];
            *t.target = Blend(t.start, t.end, progress, passes);
            return true;
        }
        case Lane::Transform: {
            TransformTween& t = transforms.tweens[n.slot];
            Write(*t.target, t.part, Blend(t.start, t.end, progress, passes), clock.snapping);
            return true;
        }
        default: {
            ColorTween& t = colors.tweens[n.slot];
            *t.target = Blend(t.start, t.end, progress, passes);
            return true;
        }
    }
}

// ---- The loops ----------------------------------------------------------------------------------

template <class Tween>
void TweenPool::RunLane(LaneOf<Tween>& lane, std::uint64_t until, float deltaTime) {
    // The tweens made before `until`: the records are in the order they were made.
    const auto stop =
        std::lower_bound(lane.records.begin() + static_cast<std::ptrdiff_t>(lane.at),
                         lane.records.begin() + static_cast<std::ptrdiff_t>(lane.end), until,
                         [](const LaneRecord& r, std::uint64_t order) { return r.order < order; });
    const auto end = static_cast<std::size_t>(stop - lane.records.begin());
    const double step = deltaTime > 0.0f ? static_cast<double>(deltaTime) : 0.0;
    std::size_t i = lane.at;
    while (i < end) {
        // Taken again after every call out: what it runs may add to the lane.
        Tween* tweens = lane.tweens.data();
        ObjectId alive;  // the last owner found alive
        for (; i < end; ++i) {
            Tween& t = tweens[i];
            LaneClock& clock = t.clock;
            if (clock.flags) {
                if (clock.flags & (kPaused | kFree)) continue;
                break;
            }
            const double elapsed = clock.elapsed + step;
            const double full = clock.loops == 1 ? static_cast<double>(clock.duration)
                                : clock.loops < 0
                                    ? std::numeric_limits<double>::infinity()
                                    : static_cast<double>(clock.duration) * clock.loops;
            if (!(elapsed + kEpsilon < full)) break;  // it ends
            if (!(clock.life == alive)) {
                if (!ObjectRegistry::IsAlive(clock.life)) break;  // its target is gone
                alive = clock.life;
            }
            clock.elapsed = elapsed;
            int passes = 0;
            const float eased = EaseValue(
                clock.ease, LoopProgress(elapsed, clock.duration, clock.loops, clock.type, passes));
            if constexpr (std::is_same_v<Tween, TransformTween>) {
                // Each target is an object of its own, somewhere in memory: ask for the ones a
                // few tweens ahead while this one is written.
                if (i + kAhead < end) {
                    const Tween& next = tweens[i + kAhead];
                    __builtin_prefetch(next.target, 1);
                    if (next.clock.life.index < detail::liveGenerations.count)
                        __builtin_prefetch(detail::liveGenerations.data + next.clock.life.index);
                }
                Write(*t.target, t.part, Blend(t.start, t.end, eased, passes), clock.snapping);
            } else {
                *t.target = Blend(t.start, t.end, eased, passes);
            }
        }
        if (i == end) break;
        const std::uint32_t node = lane.records[i].node;
        ++i;
        AdvanceRoot({node, At(node).generation}, deltaTime);
    }
    lane.at = i;
}

void TweenPool::RunLanes(std::uint64_t until, float deltaTime) {
    // The lane whose next tween was made first runs until another lane's was made before its.
    auto head = [until](const auto& lane) {
        return lane.at < lane.end ? std::min(lane.records[lane.at].order, until) : until;
    };
    for (;;) {
        const std::uint64_t f = head(floats), t = head(transforms), c = head(colors);
        if (f == until && t == until && c == until) return;
        if (f <= t && f <= c)
            RunLane(floats, std::min(t, c), deltaTime);
        else if (t <= c)
            RunLane(transforms, std::min(f, c), deltaTime);
        else
            RunLane(colors, std::min(f, t), deltaTime);
    }
}

// Drops the lanes' freed entries, keeping the others in the order they were made.
void TweenPool::CompactLanes() {
    lanesStale = false;
    auto compact = [this](auto& lane) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < lane.tweens.size(); ++i) {
            if (lane.tweens[i].clock.flags & kFree) continue;
            if (kept != i) {
                lane.tweens[kept] = lane.tweens[i];
                lane.records[kept] = lane.records[i];
            }
            At(lane.records[kept].node).slot = static_cast<std::uint32_t>(kept);
            ++kept;
        }
        lane.tweens.resize(kept);
        lane.records.resize(kept);
    };
    compact(floats);
    compact(transforms);
    compact(colors);
}

}  // namespace engine
