#pragma once

#include <cstdint>

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::DragAndDropMiniGames {

// Something that counts what lands on it and becomes complete at its limit. The counting game
// resets every counter of its screen and is won when all of them are complete.
class ACounter : public engine::SceneComponent {
public:
    std::int32_t counter = 0;
    bool complete = false;

    std::int32_t Counter() const { return counter; }
    void SetCounter(std::int32_t value) { counter = value; }
    bool Complete() const { return complete; }
    void SetComplete(bool value) { complete = value; }

    virtual void CheckComplete() = 0;
    virtual void ResetCounter() = 0;

    static void Describe(engine::TypeBuilder<ACounter>& t);

protected:
    // One more landed; a count at the top of the range already meets any limit.
    void CountOne() {
        if (counter < INT32_MAX) ++counter;
    }
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
