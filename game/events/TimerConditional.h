#pragma once

#include <string>

#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/events/ConditionalEvent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// Reports (true, group) after a given time, ready to be bound to a sequencer's
// SetBoolNamedEvent. Its timers are its own tasks: deactivation ends them without a report.
class TimerConditional : public engine::SceneComponent {
public:
    ConditionalNamedEvent TimeConditionalNamedEventTrigger;

    // Each call starts its own timer; several may run at once and each reports once.
    void CheckTimeFinishNamed(float time, std::string nameSequenceGroup);

    static void Describe(engine::TypeBuilder<TimerConditional>& t);

private:
    engine::FrameTask Timer(float time, std::string name);
};

}  // namespace Quirlo::NewClass::Utils::Events
