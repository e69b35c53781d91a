#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/events/SequenceEvent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::Utils::Events {

// Runs authored steps one after another: each step raises its trigger, reports its flag one
// frame later, then waits until something in the scene marks it done. A step takes at least
// two frames. One unnamed main sequence plus named groups; groups sharing a name act as one
// long sequence. Every runner and timer is a task of this component, so deactivation ends them
// and the flags keep their values.
class WaitEventSequence : public engine::SceneComponent {
public:
    std::vector<NamedSequence> NamedSequences;
    std::vector<SequenceEvent> SequenceEvents;

    // Starts a runner over the main sequence / over every group of that name.
    void CallSequenceEvents();
    void CallNamedSequenceGroup(std::string nameSequenceGroup);

    // Marking sets the first step whose flag is false: of the main sequence, or of every group
    // of that name. A flag once true stays true until ResetSequencer.
    void SetBoolNoNamedEvent(bool value);
    void SetBoolNamedEvent(bool value, std::string nameSequenceGroup);
    // A task, not started (the caller runs it), that walks the groups of that name, waiting one
    // frame on each step already done, and marks the first one that is not: one step in all.
    engine::FrameTask SetBoolNamedEventTask(bool value, std::string nameSequenceGroup);

    // Each call starts its own timer on this component that marks when it fires.
    void CheckTimeFinished(float time);
    void CheckTimeFinished(float time, std::string nameSequenceGroup);

    // Stops every task of this component (runners, steps, timers) and clears every flag.
    void ResetSequencer();

    static void Describe(engine::TypeBuilder<WaitEventSequence>& t);

private:
    static constexpr int kMainSequence = -1;
    // Where a step is stored; steps are looked up again after every wait, never held by address.
    struct StepPlace {
        int group = kMainSequence;
        std::size_t index = 0;
    };

    SequenceEvent* FindStep(StepPlace place);
    bool StepIsGone(StepPlace place);
    engine::FrameTask RunStep(StepPlace place);
    engine::FrameTask RunMainSequence();
    engine::FrameTask RunNamedGroups(std::string name);
    engine::FrameTask MarkMainAfter(float time);
    engine::FrameTask MarkNamedAfter(float time, std::string name);
    static engine::FrameTask MarkNamedSlowly(engine::Ref<WaitEventSequence> sequencer, bool value,
                                             std::string name);
};

}  // namespace Quirlo::NewClass::Utils::Events
