/*
 * Waits a given time in a task, then raises the named event with true and the group name.
 */
#include "game/events/TimerConditional.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Events {

void TimerConditional::CheckTimeFinishNamed(float time, std::string nameSequenceGroup) {
    StartTask(Timer(time, std::move(nameSequenceGroup)));
}

// The name is taken by value because the coroutine outlives the call that started it and needs its
// own copy.
engine::FrameTask TimerConditional::Timer(float time, std::string name) {
    co_await engine::WaitForSeconds(time);
    TimeConditionalNamedEventTrigger.Invoke(true, std::move(name));
}

void TimerConditional::Describe(engine::TypeBuilder<TimerConditional>& t) {
    t.Field("TimeConditionalNamedEventTrigger", &TimerConditional::TimeConditionalNamedEventTrigger)
        .Operation("CheckTimeFinishNamed", &TimerConditional::CheckTimeFinishNamed);
}

}  // namespace Quirlo::NewClass::Utils::Events
