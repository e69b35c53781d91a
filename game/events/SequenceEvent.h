#pragma once

#include <string>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/tasks/FrameTask.h"
#include "game/events/ConditionalEvent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// One step of a sequence (a plain record of scene data): what it raises when it starts, and the
// flag that says it is done.
struct SequenceEvent {
    bool eventDone = false;
    engine::ConfigurableEvent<> EventTrigger;
    // The type is named in full: inside the record the bare name means this field.
    Quirlo::NewClass::Utils::Events::ConditionalEvent ConditionalEvent;

    // Return a task, not started: raise EventTrigger, wait one frame, end.
    engine::FrameTask CallEventTriggerTask() const;
    // Return a task, not started: raise ConditionalEvent with eventDone as it reads now, wait
    // one frame, end.
    engine::FrameTask CheckEventDoneTask() const;

    static void Describe(engine::TypeBuilder<SequenceEvent>& t);
};

// A named group of steps. Groups that share a name act as one.
struct NamedSequence {
    std::string nameSequence;
    std::vector<SequenceEvent> SequenceEvents;

    static void Describe(engine::TypeBuilder<NamedSequence>& t);
};

}  // namespace Quirlo::NewClass::Utils::Events
