// The records behind tween handles and the timeline that plays them.
//
//   Records     Allocate, Release, Find, RootOf
//   Building    AddTween, AddSequence, Nest, AppendInterval, AddCallback, Lock
//   Control     Pause, Play, Kill, settings, reading
//   Timeline    Advance, AdvanceRoot, Goto, GotoTween, GotoSequence, Sweep, Rewind
//   (Lanes of the common kinds: TweenPool_Lanes.cpp)
//
// A top-level node plays its whole timeline (all loops) from `elapsed`. A sequence keeps a play
// head on its members' time (one loop, after its own ease) and moves it from where it was to
// where it must be, updating only the members it passes over, in the order it passes them: so
// the last value written is the right one, members it has left behind are not written again,
// and callbacks run once per pass.

#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/tween/TweenService.h"

namespace engine {
namespace {

// Waits and tweens share the frame tasks' tolerance: a 1 s tween stepped in sixtieths ends on
// the sixtieth frame even though the float steps add up to a hair less.
constexpr double kEpsilon = 1e-5;
// Beyond this many loops in one advance, whole pairs of loops are skipped.
constexpr std::int64_t kMaxLoopsPerAdvance = 4;

}  // namespace

TweenPool::TweenPool(std::uint32_t serial, const Time& time, const TweenSettings& settings)
    : serial(serial), time(time), settings(settings) {}

TweenPool::~TweenPool() = default;

// ---- Records ------------------------------------------------------------------------------------

std::uint32_t TweenPool::Allocate() {
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        if (nodeCount == chunks.size() * kChunkSize)
            chunks.push_back(std::make_unique<Node[]>(kChunkSize));
        index = nodeCount++;
    }
    Node& n = At(index);
    const std::uint32_t generation = n.generation;
    n = Node{};
    n.generation = generation;
    return index;
}

void TweenPool::Release(std::uint32_t index) {
    Node& n = At(index);
    if (n.state == State::Free) return;
    n.state = State::Free;
    n.generation = n.generation + 1 == 0 ? 1 : n.generation + 1;  // every handle reads gone
    if (n.lane != Lane::None)
        FreeLane(n);
    else if (n.parent == kNone)
        rootsStale = true;
    if (n.timeline)
        for (const Item& item : n.timeline->items)
            if (item.node != kNone) Release(item.node);
    pendingRelease.push_back(index);
    if (advancing == 0) ReleasePending();
}

// Drivers and callbacks are freed only outside the timeline: a setter or callback may be the
// one that killed its own animation.
void TweenPool::ReleasePending() {
    for (std::uint32_t index : pendingRelease) {
        Node& n = At(index);
        n.driver.reset();
        n.timeline.reset();
        n.onComplete = {};
        freeList.push_back(index);
    }
    pendingRelease.clear();
}

TweenPool::Node* TweenPool::Find(const TweenSequence& h) {
    return const_cast<Node*>(static_cast<const TweenPool*>(this)->Find(h));
}

const TweenPool::Node* TweenPool::Find(const TweenSequence& h) const {
    if (h.service != serial || h.index >= nodeCount) return nullptr;
    const Node& n = At(h.index);
    return n.generation == h.generation && n.state != State::Free ? &n : nullptr;
}

std::uint32_t TweenPool::RootOf(std::uint32_t index) const {
    while (At(index).parent != kNone)
        index = At(index).parent;
    return index;
}

TweenPool::Node* TweenPool::FindRoot(const TweenSequence& h) {
    return Find(h) ? &At(RootOf(h.index)) : nullptr;
}

TweenSequence TweenPool::HandleOf(std::uint32_t index) const {
    return TweenSequence(serial, index, At(index).generation);
}

// ---- Building -----------------------------------------------------------------------------------

TweenSequence TweenPool::AddTween(std::unique_ptr<TweenDriver> driver, float duration,
                                  ObjectId guard) {
    const std::uint32_t index = Allocate();
    Node& n = At(index);
    n.kind = Kind::Tween;
    n.state = State::Playing;
    n.duration = duration > 0.0f ? duration : 0.0;  // also NaN
    n.driver = std::move(driver);
    n.guard = guard;
    n.anchor = time.time;
    roots.push_back({index, n.generation, nextOrder++});
    return HandleOf(index);
}

TweenSequence TweenPool::AddSequence() {
    const std::uint32_t index = Allocate();
    Node& n = At(index);
    n.kind = Kind::Sequence;
    n.state = State::Playing;
    n.ease = Ease::Linear;
    n.timeline = std::make_unique<Timeline>();
    n.anchor = time.time;
    roots.push_back({index, n.generation, nextOrder++});
    return HandleOf(index);
}

int TweenPool::EffectiveLoops(const Node& n) const {
    // Zero-length animations play once whatever they ask, or an endless one would never yield.
    if (n.duration <= 0.0) return 1;
    if (n.loops < 0) return n.parent == kNone ? -1 : 1;  // endless counts once inside a sequence
    return std::max(1, n.loops);
}

double TweenPool::FullDuration(const Node& n) const {
    const int loops = EffectiveLoops(n);
    return loops < 0 ? std::numeric_limits<double>::infinity() : n.duration * loops;
}

// Fixes a sequence's length once it starts: members may have been given loops after placing.
void TweenPool::Lock(std::uint32_t index) {
    Node& n = At(index);
    if (n.kind != Kind::Sequence) return;
    double end = n.duration;
    for (const Item& item : n.timeline->items) {
        if (item.node == kNone) {
            end = std::max(end, item.start);
            continue;
        }
        Lock(item.node);
        end = std::max(end, item.start + FullDuration(At(item.node)));
    }
    n.duration = end;
}

bool TweenPool::Editable(const TweenSequence& sequence, const char* what) {
    const Node* s = Find(sequence);
    if (!s || s->kind != Kind::Sequence) {
        LogProblem(std::string(what) + " on " +
                       (s ? "a tween" : "an animation that is not active") + ": nothing done",
                   true);
        return false;
    }
    if (At(RootOf(sequence.index)).started) {
        LogProblem(std::string(what) + " on a sequence that has already started: nothing done",
                   true);
        return false;
    }
    return true;
}

void TweenPool::InsertItem(Node& sequence, Item item) {
    std::vector<Item>& items = sequence.timeline->items;
    const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                     [](double t, const Item& i) { return t < i.start; });
    items.insert(at, std::move(item));
}

void TweenPool::Nest(const TweenSequence& sequence, const TweenSequence& member, Place place,
                     float atTime) {
    if (!Editable(sequence, "Append/Join/Insert")) return;
    Node* m = Find(member);
    bool inside = false;  // the sequence is the member itself or lies inside it
    for (std::uint32_t i = sequence.index; i != kNone && m; i = At(i).parent)
        inside = inside || i == member.index;
    if (!m || m->parent != kNone || m->started || inside) {
        LogProblem(Str("a sequence can only take an active animation that has not started and is "
                       "in no sequence: ",
                       Describe(member), " not placed"),
                   true);
        return;
    }
    if (m->lane != Lane::None) LeaveLane(*m);
    Node& s = At(sequence.index);
    m->parent = sequence.index;  // its top-level entry goes stale and is dropped
    rootsStale = true;
    double at = s.duration;
    if (place == Place::Join) at = s.timeline->lastStart;
    if (place == Place::Insert) at = atTime > 0.0f ? atTime : 0.0;
    InsertItem(s, {at, member.index, {}});
    s.timeline->lastStart = at;
    s.duration = std::max(s.duration, at + FullDuration(*m));
}

void TweenPool::AppendInterval(const TweenSequence& sequence, float seconds) {
    if (!Editable(sequence, "AppendInterval")) return;
    if (seconds > 0.0f) At(sequence.index).duration += seconds;
}

void TweenPool::AddCallback(const TweenSequence& sequence, std::function<void()> callback,
                            ObjectId guard, bool append, float atTime) {
    if (!Editable(sequence, "AppendCallback/InsertCallback")) return;
    Node& s = At(sequence.index);
    const double at = append ? s.duration : (atTime > 0.0f ? atTime : 0.0);
    InsertItem(s, {at, kNone, {std::move(callback), guard}});
    s.duration = std::max(s.duration, at);
}

// ---- Control ------------------------------------------------------------------------------------

bool TweenPool::IsPlaying(const TweenSequence& h) const {
    const Node* n = Find(h);
    return n && At(RootOf(h.index)).state == State::Playing;
}

void TweenPool::Pause(const TweenSequence& h) {
    Node* root = FindRoot(h);
    if (!root) return;
    root->state = State::Paused;
    SyncLane(*root);
}

void TweenPool::Play(const TweenSequence& h) {
    Node* root = FindRoot(h);
    if (!root || root->state != State::Paused) return;
    root->state = State::Playing;
    root->fresh = true;  // the paused time does not count
    root->anchor = time.time;
    SyncLane(*root);
}

void TweenPool::Kill(const TweenSequence& h, bool complete) {
    if (!Find(h)) return;
    const std::uint32_t index = RootOf(h.index);
    Node& root = At(index);
    if (!complete || EffectiveLoops(root) < 0) {
        Release(index);
        return;
    }
    const RootEntry entry{index, root.generation};
    const RootEntry outer = current;
    current = entry;
    ++advancing;
    if (!root.started) Lock(index);
    const double end = FullDuration(root);
    ElapsedOf(root) = end;
    const bool ok = Goto(index, end);
    RunQueued();
    if (RootAlive(entry)) ok ? Complete(index) : Release(index);
    --advancing;
    current = outer;
    if (advancing == 0) ReleasePending();
}

void TweenPool::KillAll() {
    for (const RootEntry& entry : roots)
        if (RootAlive(entry) && At(entry.index).parent == kNone) Release(entry.index);
    auto killLane = [this](auto& lane) {
        for (std::size_t i = 0; i < lane.tweens.size(); ++i)
            if (!(lane.tweens[i].clock.flags & kFree)) Release(lane.records[i].node);
    };
    killLane(floats);
    killLane(transforms);
    killLane(colors);
}

void TweenPool::SetEase(const TweenSequence& h, Ease ease) {
    Node* n = Find(h);
    if (!n) return;
    n->ease = ease;
    SyncLane(*n);
}

void TweenPool::SetLoops(const TweenSequence& h, int count, LoopType type) {
    Node* n = Find(h);
    if (!n) return;
    if (n->parent != kNone && At(RootOf(h.index)).started) {
        LogProblem("SetLoops on a member of a sequence that has started: nothing done", true);
        return;
    }
    n->loops = count;
    n->loopType = type;
    SyncLane(*n);
}

void TweenPool::SetSnapping(const TweenSequence& h, bool snapping) {
    Node* n = Find(h);
    if (!n) return;
    if (n->driver) n->driver->snapping = snapping;
    if (n->lane != Lane::None) ClockOf(*n).snapping = snapping;
}

void TweenPool::SetOnComplete(const TweenSequence& h, std::function<void()> callback,
                              ObjectId guard) {
    if (Node* n = Find(h)) n->onComplete = {std::move(callback), guard};
}

void TweenPool::SetGuard(const TweenSequence& h, ObjectId guard) {
    Node* n = Find(h);
    if (!n) return;
    n->guard = guard;
    SyncLane(*n);
}

float TweenPool::Duration(const TweenSequence& h, bool includeLoops) const {
    const Node* n = Find(h);
    if (!n) return 0.0f;
    if (!includeLoops) return static_cast<float>(n->duration);
    const double full = FullDuration(*n);
    return std::isinf(full) ? -1.0f : static_cast<float>(full);
}

float TweenPool::Elapsed(const TweenSequence& h) const {
    return Find(h) ? static_cast<float>(ElapsedOf(At(RootOf(h.index)))) : 0.0f;
}

std::string TweenPool::Describe(const TweenSequence& h) const {
    if (h.service == 0) return {};
    char text[128];
    const Node* n = Find(h);
    if (!n) {
        std::snprintf(text, sizeof text, "#%u inactive", h.index);
        return text;
    }
    const Node& root = At(RootOf(h.index));
    const char* kind = KindOf(*n);
    const double full = FullDuration(*n);
    char length[32];
    if (std::isinf(full))
        std::snprintf(length, sizeof length, "%.2fs x endless", n->duration);
    else
        std::snprintf(length, sizeof length, "%.2fs", full);
    std::snprintf(text, sizeof text, "%s#%u %s%s %.2f/%s", kind, h.index,
                  root.state == State::Paused ? "paused" : "playing",
                  n->parent != kNone ? " in a sequence" : "", ElapsedOf(root), length);
    return text;
}

int TweenPool::ActiveCount() const {
    int count = laneActive;
    for (const RootEntry& entry : roots)
        if (RootAlive(entry) && At(entry.index).parent == kNone) ++count;
    return count;
}

int TweenPool::PlayingCount() const {
    int count = laneActive - lanePaused;
    for (const RootEntry& entry : roots)
        if (RootAlive(entry) && At(entry.index).parent == kNone &&
            At(entry.index).state == State::Playing)
            ++count;
    return count;
}

void TweenPool::LogProblem(const std::string& text, bool error) const {
    if (error)
        Log::Error("Tween: " + text);
    else if (settings.logLevel != TweenLogLevel::ErrorsOnly)
        Log::Warning("Tween: " + text);
}

// ---- Timeline -----------------------------------------------------------------------------------

void TweenPool::Advance(float deltaTime) {
    ++advancing;
    // Animations made by callbacks during this advance wait for the next one.
    const std::size_t count = roots.size();
    floats.at = transforms.at = colors.at = 0;
    floats.end = floats.tweens.size();
    transforms.end = transforms.tweens.size();
    colors.end = colors.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const RootEntry entry = roots[i];
        RunLanes(entry.order, deltaTime);  // the lanes' tweens made before it go first
        AdvanceRoot(entry, deltaTime);
    }
    RunLanes(nextOrder, deltaTime);
    --advancing;
    if (advancing > 0) return;
    ReleasePending();
    if (lanesStale) CompactLanes();
    if (!rootsStale) return;
    rootsStale = false;
    std::erase_if(
        roots, [this](const RootEntry& e) { return !RootAlive(e) || At(e.index).parent != kNone; });
}

void TweenPool::AdvanceRoot(RootEntry entry, float deltaTime) {
    if (!RootAlive(entry)) return;
    Node& n = At(entry.index);
    if (n.parent != kNone || n.state != State::Playing) return;
    double step = n.fresh ? time.time - n.anchor : static_cast<double>(deltaTime);
    n.fresh = false;
    if (!(step > 0.0)) step = 0.0;
    if (!n.started) Lock(entry.index);
    // A lane's tween keeps its time in the lane; writing its value runs no callback.
    double& elapsed = ElapsedOf(n);
    elapsed += step;
    const double full = FullDuration(n);
    const bool done = elapsed + kEpsilon >= full;
    if (done) elapsed = full;

    const RootEntry outer = current;
    current = entry;
    // A lone tween is played directly; it has no member callbacks to run.
    const bool ok =
        n.kind == Kind::Tween
            ? (n.guard.IsNull() || ObjectRegistry::IsAlive(n.guard)) && GotoTween(n, elapsed)
            : Goto(entry.index, elapsed);
    if (!queued.empty()) RunQueued();
    current = outer;
    if (!RootAlive(entry)) return;  // a callback or setter ended it
    if (!ok) {
        // Safe mode: the target is gone, so the animation ends without its callbacks.
        LogProblem(Describe(HandleOf(entry.index)) + ": its target was destroyed; stopped",
                   !settings.safeMode);
        Release(entry.index);
        return;
    }
    if (done) {
        Complete(entry.index);
        return;
    }
    SyncLane(n);
}

void TweenPool::Complete(std::uint32_t index) {
    Callback callback = std::move(At(index).onComplete);
    At(index).onComplete = {};
    Release(index);
    if (callback.call && (callback.guard.IsNull() || ObjectRegistry::IsAlive(callback.guard)))
        callback.call();
}

void TweenPool::Queue(const Callback& callback) {
    if (!rewinding && callback.call) queued.push_back(callback);
}

void TweenPool::RunQueued() {
    while (!queued.empty()) {
        std::vector<Callback> batch;
        batch.swap(queued);
        for (const Callback& c : batch)
            if (c.guard.IsNull() || ObjectRegistry::IsAlive(c.guard)) c.call();
    }
}

bool TweenPool::Goto(std::uint32_t index, double position) {
    Node& n = At(index);
    if (!n.guard.IsNull() && !ObjectRegistry::IsAlive(n.guard)) return false;
    const bool ok = n.kind == Kind::Tween ? GotoTween(n, position) : GotoSequence(index, position);
    if (!ok || n.parent == kNone) return ok;
    // A member's completion runs each time its sequence takes it to its end.
    const bool atEnd = !rewinding && position + kEpsilon >= FullDuration(n);
    if (atEnd && !n.endReached) Queue(n.onComplete);
    n.endReached = atEnd;
    return true;
}

bool TweenPool::GotoTween(Node& n, double position) {
    const bool lane = n.lane != Lane::None;
    if (!n.started) {
        n.started = true;
        n.rebase = false;
        if (!(lane ? CaptureLane(n) : n.driver->Capture())) return false;
    } else if (n.rebase) {
        n.rebase = false;
        if (!n.driver->Rebase()) return false;
    }
    int passes = 0;
    const float progress =
        LoopProgress(position, n.duration, EffectiveLoops(n), n.loopType, passes);
    const float eased = EaseValue(n.ease, progress);
    return lane ? ApplyLane(n, eased, passes) : n.driver->Apply(eased, passes);
}

bool TweenPool::GotoSequence(std::uint32_t index, double position) {
    Node& n = At(index);
    Timeline& tl = *n.timeline;
    if (!n.started) {
        n.started = true;
        tl.head = 0.0;
        tl.headLoop = 0;
        tl.headInclusive = true;
    }
    const double length = n.duration;
    const int loops = EffectiveLoops(n);
    std::int64_t loop = 0;
    double local = 0.0;
    if (length > 0.0) {
        loop = static_cast<std::int64_t>(std::floor(position / length));
        local = position - static_cast<double>(loop) * length;
        if (loops > 0 && loop >= loops) {
            loop = loops - 1;
            local = length;
        }
    }
    const LoopType type = n.loopType;
    auto forward = [type](std::int64_t j) { return !(type == LoopType::Yoyo && (j & 1)); };

    // A long stall: skip whole pairs of loops, which leaves the direction as it was.
    if (loop - tl.headLoop > kMaxLoopsPerAdvance) tl.headLoop += (loop - tl.headLoop - 2) / 2 * 2;

    while (tl.headLoop < loop) {  // finish the loop under way, then begin the next
        const double end = forward(tl.headLoop) ? length : 0.0;
        if (!Sweep(index, tl.head, end, tl.headInclusive)) return false;
        ++tl.headLoop;
        tl.head = end;
        tl.headInclusive = false;
        if (type == LoopType::Restart) {
            if (!Rewind(index)) return false;
            tl.head = 0.0;
            tl.headInclusive = true;
        } else if (type == LoopType::Incremental) {
            // Nothing is rewound: each member goes on from where the last loop left its value.
            MarkRebase(index);
            tl.head = 0.0;
            tl.headInclusive = true;
        }
    }
    // Played backwards by an outer sequence: undo loops. (An incremental loop is not undone;
    // its members keep the start they went on from.)
    while (tl.headLoop > loop) {
        const double begin = forward(tl.headLoop) ? 0.0 : length;
        if (!Sweep(index, tl.head, begin, false)) return false;
        --tl.headLoop;
        tl.head = begin;
        tl.headInclusive = false;
        if (type == LoopType::Restart) {
            const bool outer = rewinding;
            rewinding = true;  // back to the end of the previous loop, without callbacks
            const bool ok = Sweep(index, 0.0, length, true);
            rewinding = outer;
            if (!ok) return false;
            tl.head = length;
        } else if (type == LoopType::Incremental) {
            tl.head = length;
        }
    }

    double p = length > 0.0 ? local / length : 1.0;
    if (!forward(loop)) p = 1.0 - p;
    const double target = std::clamp(
        length * static_cast<double>(EaseValue(n.ease, static_cast<float>(p))), 0.0, length);
    if (!Sweep(index, tl.head, target, tl.headInclusive)) return false;
    tl.head = target;
    tl.headInclusive = false;
    return true;
}

// Moves a sequence's head from `from` to `to`, updating the members and running the callbacks
// it passes, in the order it passes them. `inclusive`: what lies exactly at `from` is still due.
bool TweenPool::Sweep(std::uint32_t index, double from, double to, bool inclusive) {
    const std::size_t count = At(index).timeline->items.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            const Item& item = At(index).timeline->items[i];
            const double s = item.start;
            if (s > to) break;
            if (item.node == kNone) {
                if (s > from || (inclusive && s >= from)) Queue(item.callback);
                continue;
            }
            const double length = FullDuration(At(item.node));
            const double end = s + length;
            if (end < from || (end == from && !inclusive)) continue;  // left behind already
            if (!Goto(item.node, std::clamp(to - s, 0.0, length))) return false;
            if (!RootAlive(current)) return false;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            const Item& item = At(index).timeline->items[i];
            const double s = item.start;
            if (s > from || (s == from && !inclusive)) continue;  // not reached on the way back
            if (item.node == kNone) {
                if (s >= to) Queue(item.callback);
                continue;
            }
            const Node& member = At(item.node);
            const double length = FullDuration(member);
            if (!member.started || s + length < to) continue;
            if (!Goto(item.node, std::clamp(to - s, 0.0, length))) return false;
            if (!RootAlive(current)) return false;
        }
    }
    return true;
}

// Puts every member that has started back to its start, last placed first, without callbacks.
bool TweenPool::Rewind(std::uint32_t index) {
    const bool outer = rewinding;
    rewinding = true;
    bool ok = true;
    for (std::size_t i = At(index).timeline->items.size(); ok && i-- > 0;) {
        const Item& item = At(index).timeline->items[i];
        if (item.node == kNone || !At(item.node).started) continue;
        ok = Goto(item.node, 0.0) && RootAlive(current);
    }
    rewinding = outer;
    return ok;
}

// A new incremental loop: members go on from the current values when next reached, and
// member sequences begin their timeline again without undoing anything.
void TweenPool::MarkRebase(std::uint32_t index) {
    for (const Item& item : At(index).timeline->items) {
        if (item.node == kNone) continue;
        Node& m = At(item.node);
        if (!m.started) continue;
        m.rebase = true;
        m.endReached = false;
        if (m.kind == Kind::Sequence) {
            m.timeline->head = 0.0;
            m.timeline->headLoop = 0;
            m.timeline->headInclusive = true;
            MarkRebase(item.node);
        }
    }
}

}  // namespace engine
