#pragma once

#include <string>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// One named entry of a CallbackNameList (a plain record of scene data).
struct MyEvent {
    std::string nameEvent;
    engine::ConfigurableEvent<> Event;
    engine::ConfigurableEvent<> SecondEvent;

    // Event first, then SecondEvent.
    void Call();

    static void Describe(engine::TypeBuilder<MyEvent>& t);
};

// Raises every entry whose name matches, in authored order; names may repeat.
class CallbackNameList : public engine::SceneComponent {
public:
    std::vector<MyEvent> Events;
    std::string nameEvent;

    const std::string& NameEvent() const { return nameEvent; }
    void SetNameEvent(std::string value) { nameEvent = std::move(value); }

    void CallEvents(std::string name);
    // The same walk with the stored name, read again for each entry.
    void CallMultippleEvents();

    static void Describe(engine::TypeBuilder<CallbackNameList>& t);
};

}  // namespace Tumbalo::NewClass
