#pragma once

#include <cstdint>

#include "engine/events/ConfigurableEvent.h"
#include "game/minigames/drag_drop/ACounter.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// A counter that raises EventComplete on every check that finds it at or past its limit.
class CounterObject : public ACounter {
public:
    std::int32_t limit = 0;
    engine::ConfigurableEvent<> EventComplete;

    std::int32_t Limit() const { return limit; }
    void SetLimit(std::int32_t value) { limit = value; }

    void IncreaseCount() { CountOne(); }
    void CheckComplete() override;
    void ResetCounter() override;

    static void Describe(engine::TypeBuilder<CounterObject>& t);
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
