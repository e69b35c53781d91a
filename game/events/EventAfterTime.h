#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// Raises `EnventTrigger` `timeDelay` seconds after each activation. Only deactivation of the
// object ends a countdown; disabling the component alone leaves it running.
class EventAfterTime : public engine::SceneComponent {
public:
    float timeDelay = 0.0f;
    engine::ConfigurableEvent<> EnventTrigger;

    static void Describe(engine::TypeBuilder<EventAfterTime>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::FrameTask Countdown();

    // Built once when created, so `timeDelay` is read only then.
    engine::WaitForSeconds delay{0.0f};
};

}  // namespace Quirlo::NewClass::Utils::Events
