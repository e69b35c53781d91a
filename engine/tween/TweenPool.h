#pragma once

// Inside engine/tween: the records behind TweenSequence handles and the timeline that plays them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/scene/ObjectId.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

class Transform;
struct Time;
struct TweenSettings;

// The tweens of the common kinds (a float, a transform's position, local position or scale, a
// colour) that no sequence holds are advanced in lanes: arrays of one kind each, walked in tight
// loops that write straight into their targets. What a frame changes for such a tween beyond its
// value (its start, its end, its target's loss) goes through the general timeline, in the order
// the animations were made, so lanes change nothing of what happens when.
class TweenPool {
public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    TweenPool(std::uint32_t serial, const Time& time, const TweenSettings& settings);
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    TweenSequence AddTween(std::unique_ptr<TweenDriver> driver, float duration, ObjectId guard);
    TweenSequence AddSequence();
    enum class TransformPart : std::uint8_t { Position, LocalPosition, Scale };
    // `target` belongs to the object `owner` names and lives as long as it.
    TweenSequence AddFloat(float& target, float end, float duration, ObjectId owner,
                           const char* kind);
    TweenSequence AddTransform(Transform& target, Vector3 end, float duration, TransformPart part,
                               bool snapping);
    TweenSequence AddColor(Color& target, Color end, float duration, ObjectId owner);

    void Advance(float deltaTime);
    void KillAll();
    int ActiveCount() const;
    int PlayingCount() const;

    // ---- What the handles ask for ---------------------------------------------------------
    bool IsActive(const TweenSequence& h) const { return Find(h) != nullptr; }
    bool IsPlaying(const TweenSequence& h) const;
    void Pause(const TweenSequence& h);
    void Play(const TweenSequence& h);
    void Kill(const TweenSequence& h, bool complete);
    void SetEase(const TweenSequence& h, Ease ease);
    void SetLoops(const TweenSequence& h, int count, LoopType type);
    void SetSnapping(const TweenSequence& h, bool snapping);
    void SetOnComplete(const TweenSequence& h, std::function<void()> callback, ObjectId guard);
    void SetGuard(const TweenSequence& h, ObjectId guard);
    enum class Place { Append, Join, Insert };
    void Nest(const TweenSequence& sequence, const TweenSequence& member, Place place,
              float atTime);
    void AppendInterval(const TweenSequence& sequence, float seconds);
    void AddCallback(const TweenSequence& sequence, std::function<void()> callback, ObjectId guard,
                     bool append, float atTime);
    float Duration(const TweenSequence& h, bool includeLoops) const;
    float Elapsed(const TweenSequence& h) const;
    std::string Describe(const TweenSequence& h) const;

private:
    enum class Kind : std::uint8_t { Tween, Sequence };
    enum class State : std::uint8_t { Free, Playing, Paused };

    struct Callback {
        std::function<void()> call;
        ObjectId guard;
    };
    struct Item {
        double start = 0.0;
        std::uint32_t node = kNone;  // a member, or else a callback at `start`
        Callback callback;
    };
    // What only sequences have.
    struct Timeline {
        std::vector<Item> items;  // by start time, in placing order for equal times
        double lastStart = 0.0;   // where Join places a member
        // Where the members were last taken.
        double head = 0.0;
        std::int64_t headLoop = 0;
        bool headInclusive = true;  // members exactly at `head` are still due
    };
    enum class Lane : std::uint8_t { None, Float, Transform, Color };
    struct Node {
        std::uint32_t generation = 1;
        std::uint32_t parent = kNone;
        Kind kind = Kind::Tween;
        State state = State::Free;
        bool started = false;     // start values read, timeline begun
        bool fresh = true;        // its next advance counts from `anchor`
        bool endReached = false;  // a member that its sequence has taken to the end
        bool rebase = false;      // a member that goes on from the current value when next reached
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::Unset;
        int loops = 1;
        double duration = 0.0;   // of one loop
        Lane lane = Lane::None;  // a tween of a lane: its value and its time are there
        std::uint32_t slot = 0;  // its place in the lane
        double elapsed = 0.0;    // top level: time played over all loops (a lane's: in the lane)
        double anchor = 0.0;     // world time it was created or played again
        ObjectId guard;
        std::unique_ptr<TweenDriver> driver;  // other tweens
        std::unique_ptr<Timeline> timeline;   // sequences
        Callback onComplete;
    };
    struct RootEntry {
        std::uint32_t index;
        std::uint32_t generation;
        std::uint64_t order = 0;  // when it was made, among the lanes' tweens too
    };

    // ---- Lanes ------------------------------------------------------------------------------
    // What a lane's loop reads of a tween every frame, kept beside its value.
    struct LaneClock {
        double elapsed = 0.0;
        float duration = 0.0f;   // of one loop
        std::int32_t loops = 1;  // as played: 1, a count, or -1 for endless
        ObjectId life;           // the target's owner: once it is gone the tween stops
        Ease ease = Ease::Unset;
        LoopType type = LoopType::Restart;
        std::uint8_t flags = 0;  // kPaused, kFree, kEventful
        bool snapping = false;
    };
    static constexpr std::uint8_t kPaused = 1, kFree = 2;
    // Its next advance is not a plain step: its first, one after it was played again, or one
    // that must also check a guard of its own.
    static constexpr std::uint8_t kEventful = 4;
    struct FloatTween {
        LaneClock clock;
        float* target = nullptr;
        float start = 0, end = 0;
    };
    struct TransformTween {
        LaneClock clock;
        Transform* target = nullptr;
        Vector3 start, end;
        TransformPart part = TransformPart::Position;
    };
    struct ColorTween {
        LaneClock clock;
        Color* target = nullptr;
        Color start, end;
    };
    // What a lane keeps of a tween beside it, read only when its loop stops at it.
    struct LaneRecord {
        std::uint32_t node = kNone;
        std::uint64_t order = 0;
        const char* kind = nullptr;  // for the text form of handles
    };
    template <class Tween>
    struct LaneOf {
        std::vector<Tween> tweens;
        std::vector<LaneRecord> records;
        // Where its loop has got to in this advance, and where it stops.
        std::size_t at = 0, end = 0;
    };

    Node* Find(const TweenSequence& h);
    const Node* Find(const TweenSequence& h) const;
    std::uint32_t RootOf(std::uint32_t index) const;
    Node* FindRoot(const TweenSequence& h);
    TweenSequence HandleOf(std::uint32_t index) const;
    Node& At(std::uint32_t index) { return chunks[index >> kChunkBits][index & (kChunkSize - 1)]; }
    const Node& At(std::uint32_t index) const {
        return chunks[index >> kChunkBits][index & (kChunkSize - 1)];
    }
    bool RootAlive(RootEntry entry) const {
        if (entry.index >= nodeCount) return false;
        const Node& n = At(entry.index);
        return n.generation == entry.generation && n.state != State::Free;
    }
    std::uint32_t Allocate();
    void Release(std::uint32_t index);
    void ReleasePending();

    // Where a tween of one loop of `duration` stands at `position` of its timeline: the share of
    // the change played (before the ease) and the whole changes its incremental loops added.
    static float LoopProgress(double position, double duration, int loops, LoopType type,
                              int& passes) {
        std::int64_t loop = 0;
        double progress = 1.0;
        if (loops == 1) {  // the common case, without the loop arithmetic
            if (duration > 0.0) progress = std::clamp(position / duration, 0.0, 1.0);
        } else if (duration > 0.0) {
            loop = static_cast<std::int64_t>(std::floor(position / duration));
            if (loops > 0 && loop >= loops) {
                loop = loops - 1;
            } else {
                progress = std::clamp((position - static_cast<double>(loop) * duration) / duration,
                                      0.0, 1.0);
            }
        }
        if (type == LoopType::Yoyo && (loop & 1)) progress = 1.0 - progress;
        passes = type == LoopType::Incremental ? static_cast<int>(loop) : 0;
        return static_cast<float>(progress);
    }
    int EffectiveLoops(const Node& n) const;
    double FullDuration(const Node& n) const;
    void Lock(std::uint32_t index);
    // The sequence exists and has not started (a refusal is logged as an error).
    bool Editable(const TweenSequence& sequence, const char* what);
    static void InsertItem(Node& sequence, Item item);

    // The timeline: takes a node to `position` on its whole timeline. False when a target is gone.
    bool Goto(std::uint32_t index, double position);
    bool GotoTween(Node& n, double position);
    bool GotoSequence(std::uint32_t index, double position);
    bool Sweep(std::uint32_t index, double from, double to, bool inclusive);
    bool Rewind(std::uint32_t index);
    void MarkRebase(std::uint32_t index);
    void Queue(const Callback& callback);
    void RunQueued();
    // Ends a top-level node that played to its end and runs its completion callback.
    void Complete(std::uint32_t index);
    void AdvanceRoot(RootEntry entry, float deltaTime);
    void LogProblem(const std::string& text, bool error) const;

    // Lanes (TweenPool_Lanes.cpp).
    std::uint32_t AddToLane(Lane lane, float duration, ObjectId life);
    LaneClock& ClockOf(const Node& n);
    const LaneClock& ClockOf(const Node& n) const;
    double& ElapsedOf(Node& n) { return n.lane == Lane::None ? n.elapsed : ClockOf(n).elapsed; }
    double ElapsedOf(const Node& n) const {
        return n.lane == Lane::None ? n.elapsed : ClockOf(n).elapsed;
    }
    const char* KindOf(const Node& n) const;
    // Copies what a lane's loop reads of a tween from its record (after every change of it).
    void SyncLane(Node& n);
    void FreeLane(Node& n);
    // A lane's tween placed in a sequence goes on as a tween of the timeline.
    void LeaveLane(Node& n);
    bool CaptureLane(Node& n);
    bool ApplyLane(Node& n, float progress, int passes);
    // Advances the lanes' tweens made before `until`, in the order they were made.
    void RunLanes(std::uint64_t until, float deltaTime);
    template <class Tween>
    void RunLane(LaneOf<Tween>& lane, std::uint64_t until, float deltaTime);
    void CompactLanes();

    std::uint32_t serial;
    const Time& time;
    const TweenSettings& settings;
    // Records live in fixed chunks so they keep their address while callbacks add more.
    static constexpr std::uint32_t kChunkBits = 10;
    static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
    std::vector<std::unique_ptr<Node[]>> chunks;
    std::uint32_t nodeCount = 0;
    std::vector<std::uint32_t> freeList;
    std::vector<std::uint32_t> pendingRelease;
    std::vector<RootEntry> roots;  // the top-level records outside lanes
    bool rootsStale = false;       // some entries name released or nested records
    std::uint64_t nextOrder = 1;
    LaneOf<FloatTween> floats;
    LaneOf<TransformTween> transforms;
    LaneOf<ColorTween> colors;
    int laneActive = 0;  // lanes' tweens not freed
    int lanePaused = 0;
    bool lanesStale = false;  // some lane entries are free
    std::vector<Callback> queued;
    RootEntry current{kNone, 0};  // the top-level node being played
    int advancing = 0;
    bool rewinding = false;
};

}  // namespace engine
