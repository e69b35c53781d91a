#include "game/events/CallbackDelay.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tumbalo::NewClass {

void CallbackDelay::Awake() {
    delay = engine::WaitForSeconds(time);
}

void CallbackDelay::OnEnable() {
    countdown = StartTask(Countdown());
}

// Disabling the component alone would leave its tasks running, so the countdown is stopped here.
void CallbackDelay::OnDisable() {
    StopTask(countdown);
}

engine::FrameTask CallbackDelay::Countdown() {
    co_await delay;
    if (!GetSceneObject().ActiveInHierarchy()) co_return;
    Event.Invoke();
    SecondEvent.Invoke();
}

void CallbackDelay::Describe(engine::TypeBuilder<CallbackDelay>& t) {
    t.Field("Event", &CallbackDelay::Event)
        .Field("SecondEvent", &CallbackDelay::SecondEvent)
        .Field("time", &CallbackDelay::time);
}

}  // namespace Tumbalo::NewClass
