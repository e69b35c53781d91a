#pragma once

#include <string>

#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Raises a named game event (GameEventLog) from scene data: bind a screen's win step to Raise
// on a GameEvent whose eventName is "activity_won".
class GameEvent : public engine::SceneComponent {
public:
    std::string eventName;
    // Empty: the name of the scene shown (the object's own, or the active one for an object that
    // survives scene changes).
    std::string value;

    void Raise();
    // The same event with another value, e.g. an event argument ("$0").
    void RaiseValue(std::string text);

    static void Describe(engine::TypeBuilder<GameEvent>& t);

private:
    std::string SceneShown() const;

    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass
