#include "game/events/SequenceEvent.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Events {
namespace {

// The tasks take their event (and value) by copy, so they do not depend on where the step is
// stored by the time they run.
engine::FrameTask RaiseThenWaitAFrame(engine::ConfigurableEvent<> event) {
    event.Invoke();
    co_await engine::NextFrame();
}

engine::FrameTask ReportThenWaitAFrame(ConditionalEvent event, bool done) {
    event.Invoke(done);
    co_await engine::NextFrame();
}

}  // namespace

engine::FrameTask SequenceEvent::CallEventTriggerTask() const {
    return RaiseThenWaitAFrame(EventTrigger);
}

engine::FrameTask SequenceEvent::CheckEventDoneTask() const {
    return ReportThenWaitAFrame(ConditionalEvent, eventDone);
}

void SequenceEvent::Describe(engine::TypeBuilder<SequenceEvent>& t) {
    t.Field("eventDone", &SequenceEvent::eventDone)
        .Field("EventTrigger", &SequenceEvent::EventTrigger)
        .Field("ConditionalEvent", &SequenceEvent::ConditionalEvent);
}

void NamedSequence::Describe(engine::TypeBuilder<NamedSequence>& t) {
    t.Field("nameSequence", &NamedSequence::nameSequence)
        .Field("SequenceEvents", &NamedSequence::SequenceEvents);
}

}  // namespace Quirlo::NewClass::Utils::Events
