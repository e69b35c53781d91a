/*
 * Starts a countdown task at each activation and raises the event when the wait ends. The wait is
 * built in Awake and reused by every countdown.
 */
#include "game/events/EventAfterTime.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::Utils::Events {

void EventAfterTime::Awake() {
    delay = engine::WaitForSeconds(timeDelay);
}

void EventAfterTime::OnEnable() {
    // The task's handle is not kept, so no method here can stop a countdown once it has started.
    StartTask(Countdown());
}

engine::FrameTask EventAfterTime::Countdown() {
    co_await delay;
    EnventTrigger.Invoke();
}

void EventAfterTime::Describe(engine::TypeBuilder<EventAfterTime>& t) {
    t.Field("timeDelay", &EventAfterTime::timeDelay)
        .Field("EnventTrigger", &EventAfterTime::EnventTrigger);
}

}  // namespace Quirlo::NewClass::Utils::Events
