#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::OldClass {

// Relays a named animation cue: answers only to its own name (exact, case-sensitive).
class AnimationEventTrigger : public engine::SceneComponent {
public:
    std::string nameEvent;
    engine::ConfigurableEvent<> eventTrigger;

    void EventTrigger(std::string name);

    static void Describe(engine::TypeBuilder<AnimationEventTrigger>& t);
};

}  // namespace Tumbalo::OldClass
