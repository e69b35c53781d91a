#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;

// A weak handle to a running tween or sequence of the tween service; the empty handle names
// none. A handle outlives what it names: once the animation has ended or was killed, every
// call on it does nothing and IsActive() is false. Handles are cheap values; the settings
// return the handle so they chain:
//
//   s = tweens.Sequence();
//   s.Append(tweens.Move(t, end, 1.0f).SetEase(Ease::Linear)).OnComplete(*this, [this] {...});
//
// A tween placed inside a sequence is played by that sequence: Pause, Play and Kill on its
// handle act on the outermost sequence that holds it.
class TweenSequence {
public:
    TweenSequence() = default;

    bool IsEmpty() const { return service == 0; }
    // Still running or paused (not finished, not killed).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;
    // Stops at once. Without `complete` nothing more happens (no completion callback); with it,
    // a finite animation first jumps to its end and its completion callback runs.
    void Kill(bool complete = false) const;

    // ---- Settings (before or while it runs) -------------------------------------------------
    TweenSequence SetEase(Ease ease) const;
    // `count` -1 loops for ever; 0 and 1 play once. Inside a sequence an endless count on a
    // member counts as one loop: only the sequence's own count repeats.
    TweenSequence SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Rounds moved positions to whole units at every update.
    TweenSequence SetSnapping(bool snapping) const;
    // Runs once when the whole tween or sequence, with its loops, has played to its end (a
    // member of a sequence: each time the sequence plays it to its end). Replaces an earlier
    // callback. The guarded form is skipped once `guard` is destroyed.
    TweenSequence OnComplete(std::function<void()> callback) const;
    TweenSequence OnComplete(const Object& guard, std::function<void()> callback) const;
    // Ties the animation to an object: once it is destroyed the animation stops quietly.
    TweenSequence SetGuard(const Object& guard) const;

    // ---- Sequences (before the sequence starts) ---------------------------------------------
    // Places a tween or sequence that has not started yet after everything so far.
    TweenSequence Append(TweenSequence member) const;
    // Starts a member together with the last one placed.
    TweenSequence Join(TweenSequence member) const;
    TweenSequence Insert(float atTime, TweenSequence member) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
    TweenSequence AppendCallback(const Object& guard, std::function<void()> callback) const;
    TweenSequence InsertCallback(float atTime, std::function<void()> callback) const;

    // ---- Reading ----------------------------------------------------------------------------
    // One loop, or all loops (-1 when endless).
    float Duration(bool includeLoops = true) const;
    // Time played so far over all loops (of the outermost sequence for a member).
    float Elapsed() const;
    // "Sequence#4 playing 0.50/2.00s", "Move#7 inactive"; empty for the empty handle.
    std::string ToString() const;

    bool operator==(const TweenSequence&) const = default;

private:
    friend class TweenService;
    friend class TweenPool;
    TweenSequence(std::uint32_t service, std::uint32_t index, std::uint32_t generation)
        : service(service), index(index), generation(generation) {}

    std::uint32_t service = 0;  // serial of the owning service; 0 is the empty handle
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

}  // namespace engine
