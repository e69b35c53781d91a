#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Raises its two events `time` seconds after each activation; deactivation cancels a countdown
// that has not finished, and the next activation starts again from zero.
class CallbackDelay : public engine::SceneComponent {
public:
    engine::ConfigurableEvent<> Event;
    engine::ConfigurableEvent<> SecondEvent;
    float time = 0.0f;

    static void Describe(engine::TypeBuilder<CallbackDelay>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::FrameTask Countdown();

    // Built once when created, so `time` is read only then.
    engine::WaitForSeconds delay{0.0f};
    engine::TaskHandle countdown;
};

}  // namespace Tumbalo::NewClass
