#pragma once

// Inside engine/tween: the records behind TweenSequence handles and the timeline that plays them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectId.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

struct Time;
struct TweenSettings;

class TweenPool {
public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    TweenPool(std::uint32_t serial, const Time& time, const TweenSettings& settings);
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    TweenSequence AddTween(std::unique_ptr<TweenDriver> driver, float duration, ObjectId guard);
    TweenSequence AddSequence();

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
    // Kept small: the advance walks every record each frame.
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
        double duration = 0.0;  // of one loop
        double elapsed = 0.0;   // top level: time played over all loops
        double anchor = 0.0;    // world time it was created or played again
        ObjectId guard;
        std::unique_ptr<TweenDriver> driver;  // tweens
        std::unique_ptr<Timeline> timeline;   // sequences
        Callback onComplete;
    };
    struct RootEntry {
        std::uint32_t index;
        std::uint32_t generation;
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
    std::vector<RootEntry> roots;
    bool rootsStale = false;  // some entries name released or nested records
    std::vector<Callback> queued;
    RootEntry current{kNone, 0};  // the top-level node being played
    int advancing = 0;
    bool rewinding = false;
};

}  // namespace engine
