/*
 * Hands the event-related types to the type registry, each with its qualified C++ name written out
 * as text. Scene components go in through Component, while plain data and event types go in
 * through Record. The types come from two namespace roots, so a short alias is declared just
 * before the block that uses it. The names are separate string literals: renaming or moving a C++
 * type does not change its registered name, and the two have to be edited together.
 */
#include "game/events/EventsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/events/ActiveCollider.h"
#include "game/events/CallBackInitializer.h"
#include "game/events/CallbackCondition.h"
#include "game/events/CallbackDelay.h"
#include "game/events/CallbackName.h"
#include "game/events/CallbackNameList.h"
#include "game/events/CallbackSimple.h"
#include "game/events/ConditionalEvent.h"
#include "game/events/CursorObject.h"
#include "game/events/CustomTag.h"
#include "game/events/DragAndDrop.h"
#include "game/events/EventAfterTime.h"
#include "game/events/EventCollisionCustomTag.h"
#include "game/events/EventUpdate.h"
#include "game/events/PasiveCollider.h"
#include "game/events/SequenceEvent.h"
#include "game/events/Tap.h"
#include "game/events/TapV2.h"
#include "game/events/TimerConditional.h"
#include "game/events/WaitEventSequence.h"

namespace game {

void RegisterEventsTypes() {
    using engine::TypeRegistry;

    namespace nc = Tumbalo::NewClass;
    // An event type rather than a scene component, hence Record.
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
    // The event type that TimerConditional holds as its field.
    TypeRegistry::Record<ev::ConditionalNamedEvent>(
        "Quirlo::NewClass::Utils::Events::ConditionalNamedEvent");
    // SequenceEvent is one step and NamedSequence a named list of steps; WaitEventSequence,
    // registered next, stores vectors of both.
    TypeRegistry::Record<ev::SequenceEvent>("Quirlo::NewClass::Utils::Events::SequenceEvent");
    TypeRegistry::Record<ev::NamedSequence>("Quirlo::NewClass::Utils::Events::NamedSequence");
    TypeRegistry::Component<ev::WaitEventSequence>(
        "Quirlo::NewClass::Utils::Events::WaitEventSequence");
    TypeRegistry::Component<ev::TimerConditional>(
        "Quirlo::NewClass::Utils::Events::TimerConditional");
    TypeRegistry::Component<ev::EventAfterTime>("Quirlo::NewClass::Utils::Events::EventAfterTime");
    TypeRegistry::Component<ev::EventUpdate>("Quirlo::NewClass::Utils::Events::EventUpdate");

    // CustomTag lives in the Tags namespace, which the ev alias does not reach, so both the type
    // and its text are spelled in full.
    TypeRegistry::Component<Quirlo::NewClass::Utils::Tags::CustomTag>(
        "Quirlo::NewClass::Utils::Tags::CustomTag");
    TypeRegistry::Component<ev::EventCollisionCustomTag>(
        "Quirlo::NewClass::Utils::Events::EventCollisionCustomTag");
    // These two work as a pair: PasiveCollider looks up an ActiveCollider on the object that
    // entered and calls it.
    TypeRegistry::Component<ev::ActiveCollider>("Quirlo::NewClass::Utils::Events::ActiveCollider");
    TypeRegistry::Component<ev::PasiveCollider>("Quirlo::NewClass::Utils::Events::PasiveCollider");
    TypeRegistry::Component<ev::DragAndDrop>("Quirlo::NewClass::Utils::Events::DragAndDrop");
    TypeRegistry::Component<ev::CursorObject>("Quirlo::NewClass::Utils::Events::CursorObject");

    namespace eu = Tumbalo::NewClass::Events::Utils;
    TypeRegistry::Component<eu::Tap>("Tumbalo::NewClass::Events::Utils::Tap");
    // ObjectEvent is nested in TapV2, so its registered name carries the outer class as one more
    // qualifier.
    TypeRegistry::Record<eu::TapV2::ObjectEvent>(
        "Tumbalo::NewClass::Events::Utils::TapV2::ObjectEvent");
    TypeRegistry::Component<eu::TapV2>("Tumbalo::NewClass::Events::Utils::TapV2");
}

}  // namespace game
