#pragma once

#include <cstdint>

#include "game/minigames/drag_drop/ACounter.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// The counter on a drop target: the drop controller counts onto it when an object lands, and
// compares its closeness measure with `distance`.
class CounterController : public ACounter {
public:
    std::int32_t limit = 0;
    float distance = 0.0f;

    std::int32_t Limit() const { return limit; }
    void SetLimit(std::int32_t value) { limit = value; }
    float Distance() const { return distance; }
    void SetDistance(float value) { distance = value; }

    // One landing, as the drop controller counts it.
    void CountLanding() { CountOne(); }
    void CheckComplete() override;
    // Clears the count and the completion, so a screen that resets its counters starts clean
    // (the game waits for its win flag to clear after a reset).
    void ResetCounter() override;

    static void Describe(engine::TypeBuilder<CounterController>& t);
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
