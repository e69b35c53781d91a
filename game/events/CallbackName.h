/*
 * Declares a component that ties one name to a pair of events raised together.
 */
#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Answers only to its own name (exact, case-sensitive).
class CallbackName : public engine::SceneComponent {
public:
    // Read at every call, so a changed name counts from the next call on.
    std::string eventName;
    engine::ConfigurableEvent<> Event;
    engine::ConfigurableEvent<> secondEvent;

    // Any name other than eventName is ignored without a log line.
    void CallEvent(std::string name);

    static void Describe(engine::TypeBuilder<CallbackName>& t);
};

}  // namespace Tumbalo::NewClass
