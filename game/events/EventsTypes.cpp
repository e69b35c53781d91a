#include "game/events/EventsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/events/CallBackInitializer.h"
#include "game/events/CallbackCondition.h"
#include "game/events/CallbackDelay.h"
#include "game/events/CallbackName.h"
#include "game/events/CallbackNameList.h"
#include "game/events/CallbackSimple.h"
#include "game/events/ConditionalEvent.h"
#include "game/events/EventAfterTime.h"
#include "game/events/EventUpdate.h"
#include "game/events/SequenceEvent.h"
#include "game/events/TimerConditional.h"
#include "game/events/WaitEventSequence.h"

namespace game {

void RegisterEventsTypes() {
    using engine::TypeRegistry;

    namespace nc = Tumbalo::NewClass;
    TypeRegistry::Record<nc::MyEvent>("Tumbalo::NewClass::MyEvent");
    TypeRegistry::Component<nc::CallBackInitializer>("Tumbalo::NewClass::CallBackInitializer");
    TypeRegistry::Component<nc::CallbackCondition>("Tumbalo::NewClass::CallbackCondition");
    TypeRegistry::Component<nc::CallbackDelay>("Tumbalo::NewClass::CallbackDelay");
    TypeRegistry::Component<nc::CallbackName>("Tumbalo::NewClass::CallbackName");
    TypeRegistry::Component<nc::CallbackNameList>("Tumbalo::NewClass::CallbackNameList");
    TypeRegistry::Component<nc::CallbackSimple>("Tumbalo::NewClass::CallbackSimple");

    namespace ev = Quirlo::NewClass::Utils::Events;
    // Event types are named for tools and diagnostics; a field of such a type reads as a list
    // of calls whatever the registry says.
    TypeRegistry::Record<ev::ConditionalEvent>("Quirlo::NewClass::Utils::Events::ConditionalEvent");
    TypeRegistry::Record<ev::ConditionalNamedEvent>(
        "Quirlo::NewClass::Utils::Events::ConditionalNamedEvent");
    TypeRegistry::Record<ev::SequenceEvent>("Quirlo::NewClass::Utils::Events::SequenceEvent");
    TypeRegistry::Record<ev::NamedSequence>("Quirlo::NewClass::Utils::Events::NamedSequence");
    TypeRegistry::Component<ev::WaitEventSequence>(
        "Quirlo::NewClass::Utils::Events::WaitEventSequence");
    TypeRegistry::Component<ev::TimerConditional>(
        "Quirlo::NewClass::Utils::Events::TimerConditional");
    TypeRegistry::Component<ev::EventAfterTime>("Quirlo::NewClass::Utils::Events::EventAfterTime");
    TypeRegistry::Component<ev::EventUpdate>("Quirlo::NewClass::Utils::Events::EventUpdate");
}

}  // namespace game
