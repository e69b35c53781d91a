/*
 * Runs steps in order and lets outside events release them through each step's eventDone flag.
 * Runners only read the flags; the marking methods and timers write them without checking where a
 * runner stands. A step marked early therefore still raises both its events when reached, but no
 * longer holds the runner. For the same reason, a second run without ResetSequencer does not wait
 * at steps already marked.
 */
#include "game/events/WaitEventSequence.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Quirlo::NewClass::Utils::Events {

// ---- Runners ------------------------------------------------------------------------------------

void WaitEventSequence::CallSequenceEvents() {
    StartTask(RunMainSequence());
}

void WaitEventSequence::CallNamedSequenceGroup(std::string nameSequenceGroup) {
    StartTask(RunNamedGroups(std::move(nameSequenceGroup)));
}

// Returns nullptr when the group or the index is out of range. The pointer goes into a vector and
// is valid only until that vector changes, so callers use it at once and keep the StepPlace
// instead.
SequenceEvent* WaitEventSequence::FindStep(StepPlace place) {
    std::vector<SequenceEvent>* steps = &SequenceEvents;
    // The main sequence is -1 and must be sorted out before the cast, which would turn it into a
    // huge index.
    if (place.group != kMainSequence) {
        const auto group = static_cast<std::size_t>(place.group);
        if (group >= NamedSequences.size()) return nullptr;
        steps = &NamedSequences[group].SequenceEvents;
    }
    return place.index < steps->size() ? &(*steps)[place.index] : nullptr;
}

bool WaitEventSequence::StepIsGone(StepPlace place) {
    if (FindStep(place)) return false;
    // Only code that shrinks the arrays during a run gets here; the rest of the step is skipped.
    engine::Log::Warning(engine::Str("WaitEventSequence '", GetSceneObject().Path(), "': step ",
                                     place.index, " left its sequence while it ran"));
    return true;
}

// Trigger now; the flag's report a frame later; then the wait for the flag, a frame after that.
engine::FrameTask WaitEventSequence::RunStep(StepPlace place) {
    if (StepIsGone(place)) co_return;
    co_await FindStep(place)->CallEventTriggerTask();
    if (StepIsGone(place)) co_return;
    co_await FindStep(place)->CheckEventDoneTask();
    if (StepIsGone(place)) co_return;
    // A vanished step also ends the wait; otherwise the runner would wait for a flag that no
    // longer exists. The lambda copies `place` because it is evaluated again on later frames.
    co_await engine::WaitUntil([this, place] {
        const SequenceEvent* step = FindStep(place);
        return !step || step->eventDone;
    });
    // Called for its warning, in case the wait ended because the step vanished; the task ends here
    // either way.
    if (StepIsGone(place)) co_return;
}

engine::FrameTask WaitEventSequence::RunMainSequence() {
    // The size is read again on each pass, so steps appended during a run are run too.
    for (std::size_t i = 0; i < SequenceEvents.size(); ++i)
        co_await RunStep({kMainSequence, i});
}

// Matching groups run in stored order, each to its last step before the next begins. With groups
// named a, b, a, asking for a runs group 0 and then group 2. An unknown name runs nothing.
engine::FrameTask WaitEventSequence::RunNamedGroups(std::string name) {
    for (std::size_t g = 0; g < NamedSequences.size(); ++g) {
        if (NamedSequences[g].nameSequence != name) continue;
        for (std::size_t i = 0; i < NamedSequences[g].SequenceEvents.size(); ++i)
            co_await RunStep({static_cast<int>(g), i});
    }
}

// ---- Marking ------------------------------------------------------------------------------------

namespace {
// With flags true, false, false and value true, the second flag is set and the third stays false.
// Passing false rewrites the first false flag with false, so nothing changes. An empty or fully
// marked list is left alone.
void MarkFirstOpen(std::vector<SequenceEvent>& steps, bool value) {
    for (SequenceEvent& step : steps) {
        if (step.eventDone) continue;
        step.eventDone = value;
        return;
    }
}
}  // namespace

void WaitEventSequence::SetBoolNoNamedEvent(bool value) {
    MarkFirstOpen(SequenceEvents, value);
}

// One call can mark several steps: two groups sharing the name each get their own first open step
// marked.
void WaitEventSequence::SetBoolNamedEvent(bool value, std::string nameSequenceGroup) {
    for (NamedSequence& group : NamedSequences)
        if (group.nameSequence == nameSequenceGroup) MarkFirstOpen(group.SequenceEvents, value);
}

engine::FrameTask WaitEventSequence::SetBoolNamedEventTask(bool value,
                                                           std::string nameSequenceGroup) {
    // The caller may run the task on another component, so it holds the sequencer weakly.
    return MarkNamedSlowly(engine::Ref<WaitEventSequence>(*this), value,
                           std::move(nameSequenceGroup));
}

// Static, so it reaches the sequencer only through the weak reference, which is tested before each
// use. With flags true, true, false it waits one frame on each of the first two and marks the
// third on the following pass.
engine::FrameTask WaitEventSequence::MarkNamedSlowly(engine::Ref<WaitEventSequence> sequencer,
                                                     bool value, std::string name) {
    for (std::size_t g = 0;; ++g) {
        if (!sequencer || g >= sequencer->NamedSequences.size()) co_return;
        if (sequencer->NamedSequences[g].nameSequence != name) continue;
        for (std::size_t i = 0;; ++i) {
            // Looked up again after every frame: the sequencer may be gone, or its data changed.
            if (!sequencer || g >= sequencer->NamedSequences.size()) co_return;
            // This reference must not be used past the NextFrame below, since the vectors may
            // change during the wait.
            std::vector<SequenceEvent>& steps = sequencer->NamedSequences[g].SequenceEvents;
            if (i >= steps.size()) break;
            if (!steps[i].eventDone) {
                steps[i].eventDone = value;
                co_return;
            }
            co_await engine::NextFrame();
        }
    }
}

// ---- Timers and reset ---------------------------------------------------------------------------

void WaitEventSequence::CheckTimeFinished(float time) {
    StartTask(MarkMainAfter(time));
}

void WaitEventSequence::CheckTimeFinished(float time, std::string nameSequenceGroup) {
    StartTask(MarkNamedAfter(time, std::move(nameSequenceGroup)));
}

// The step is chosen when the timer fires, not when it starts. Timers of 1 and 2 seconds started
// together on untouched steps mark the first step and then the second.
engine::FrameTask WaitEventSequence::MarkMainAfter(float time) {
    co_await engine::WaitForSeconds(time);
    SetBoolNoNamedEvent(true);
}

engine::FrameTask WaitEventSequence::MarkNamedAfter(float time, std::string name) {
    co_await engine::WaitForSeconds(time);
    SetBoolNamedEvent(true, std::move(name));
}

void WaitEventSequence::ResetSequencer() {
    // A timer left running would mark a step after the flags were cleared. Tasks from
    // SetBoolNamedEventTask that run on another component are not stopped here.
    StopAllTasks();
    for (NamedSequence& group : NamedSequences)
        for (SequenceEvent& step : group.SequenceEvents)
            step.eventDone = false;
    for (SequenceEvent& step : SequenceEvents)
        step.eventDone = false;
}

void WaitEventSequence::Describe(engine::TypeBuilder<WaitEventSequence>& t) {
    using W = WaitEventSequence;
    // CheckTimeFinished has two overloads under one name, so each cast selects the one to
    // register.
    t.Field("NamedSequences", &W::NamedSequences)
        .Field("SequenceEvents", &W::SequenceEvents)
        // The first step's trigger at once; the later ones after waits.
        .Operation("CallSequenceEvents", &W::CallSequenceEvents)
        .Raises({"SequenceEvents[0].EventTrigger"})
        .Operation("CallNamedSequenceGroup", &W::CallNamedSequenceGroup)
        .Operation("SetBoolNoNamedEvent", &W::SetBoolNoNamedEvent)
        .Operation("SetBoolNamedEvent", &W::SetBoolNamedEvent)
        .Operation("CheckTimeFinished", static_cast<void (W::*)(float)>(&W::CheckTimeFinished))
        .Operation("CheckTimeFinished",
                   static_cast<void (W::*)(float, std::string)>(&W::CheckTimeFinished))
        .Operation("ResetSequencer", &W::ResetSequencer);
}

}  // namespace Quirlo::NewClass::Utils::Events
