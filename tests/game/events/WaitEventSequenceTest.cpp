/*
 * Runs WaitEventSequence inside a small test world and checks which events it raises, in which
 * frame, and which steps end up marked done. String helpers build the scene as JSON text; triggers
 * and reports go to a log component on the "Log" object, while a script component plays the calls
 * planned for given frames. A test loads its scene first, then steps frames and compares the
 * logged lines or the eventDone flags. The slow marking task is started by hand instead, and the
 * last two tests destroy or empty data while work is under way.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/events/WaitEventSequence.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Quirlo::NewClass::Utils::Events::WaitEventSequence;
using Lines = std::vector<std::string>;

// ---- Scene data helpers: steps note their trigger as T<n> and their report as C<n>=<flag> ---

std::string Join(std::initializer_list<std::string> parts) {
    // The comma goes in only once there is text before it, so an empty list gives an empty string
    // and the JSON arrays get no trailing comma.
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string Hit(const std::string& label) {
    // The call carries the label alone; the log adds the frame, so label T0 raised in frame 1
    // reads "T0@1" in the expected lines.
    return R"({ "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] })";
}

std::string OnSequencer(const std::string& operation, const std::string& args = "") {
    // The args text is pasted between the brackets as raw JSON, so a string must bring its own
    // quotes, as StartGroup and MarkGroup do.
    return R"({ "target": "#seq", "component": "WaitEventSequence", "call": ")" + operation +
           R"(", "args": [)" + args + "] }";
}

std::string Step(const std::string& n, const std::string& alsoOnTrigger = "") {
    // Any extra call follows the Hit in the same trigger list, which lets a step mark itself or
    // start a timer as it is triggered. The "$0" argument is logged as the step's flag at report
    // time: "C0=false" while step 0 is still unmarked, "C0=true" if it was marked before.
    return R"({ "EventTrigger": [ )" + Hit("T" + n) +
           (alsoOnTrigger.empty() ? "" : ", " + alsoOnTrigger) +
           R"( ], "ConditionalEvent": [ { "target": "#log", "component": "Test::EventLog",
               "call": "Flag", "args": ["C)" +
           n + R"(", "$0"] } ] })";
}

std::string Main(std::initializer_list<std::string> steps) {
    // Gives a bare field without outer braces, because SceneWith pastes it straight into the
    // sequencer component. Groups follows the same rule, whereas Step and Group give whole objects
    // for use in a list.
    return R"("SequenceEvents": [ )" + Join(steps) + " ]";
}

std::string Group(const std::string& name, std::initializer_list<std::string> steps) {
    return R"({ "nameSequence": ")" + name + R"(", "SequenceEvents": [ )" + Join(steps) + " ] }";
}

std::string Groups(std::initializer_list<std::string> groups) {
    return R"("NamedSequences": [ )" + Join(groups) + " ]";
}

std::string Cue(int frame, const std::string& call) {
    return R"({ "frame": )" + std::to_string(frame) + R"(, "call": [ )" + call + " ] }";
}

// These strings are built at start-up in the order they stand, and kRuns copies them, so they have
// to stay above that table.
const std::string kStart = OnSequencer("CallSequenceEvents");
const std::string kMark = OnSequencer("SetBoolNoNamedEvent", "true");
// Takes no mark back: a mark, this call and another mark before the start leave two steps done,
// hence the flags "110" in that case.
const std::string kUnmark = OnSequencer("SetBoolNoNamedEvent", "false");
const std::string kReset = OnSequencer("ResetSequencer");
const std::string kCountTasks =
    R"({ "target": "#log", "component": "Test::EventLog", "call": "Tasks" })";
std::string StartGroup(const std::string& name) {
    return OnSequencer("CallNamedSequenceGroup", "\"" + name + "\"");
}
std::string MarkGroup(const std::string& name) {
    return OnSequencer("SetBoolNamedEvent", "true, \"" + name + "\"");
}
std::string SetSequencerActive(bool active) {
    return std::string(R"({ "target": "#seq", "call": "SetActive", "args": [)") +
           (active ? "true" : "false") + "] }";
}

std::string SceneWith(const std::string& sequencerFields, std::initializer_list<std::string> cues) {
    // The sequencer's fields follow a comma after its type, so the text must hold at least one
    // field. The cue list may be empty; the tests that call the sequencer directly pass {}.
    return R"({ "objects": [
      { "name": "Script", "components": [ { "type": "Test::FrameScript", "cues": [ )" +
           Join(cues) + R"( ] } ] },
      { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
      { "name": "Sequencer", "id": "seq", "components": [
        { "type": "Quirlo::NewClass::Utils::Events::WaitEventSequence", )" +
           sequencerFields + " } ] } ] }";
}

// The flags as text: the main sequence's, then "name:flags" for each group.
std::string Flags(const WaitEventSequence& s) {
    // A space is added only when text is already there, so a scene with groups alone gives "A:11
    // B:0" with no leading blank. Groups sharing a name are listed separately, in scene order.
    std::string out;
    for (const auto& step : s.SequenceEvents)
        out += step.eventDone ? '1' : '0';
    for (const auto& group : s.NamedSequences) {
        out += (out.empty() ? "" : " ") + group.nameSequence + ":";
        for (const auto& step : group.SequenceEvents)
            out += step.eventDone ? '1' : '0';
    }
    return out;
}

class WaitEventSequenceTest : public ::testing::Test {
protected:
    // Has to come before Load, since the scenes name the test components by their type strings.
    void SetUp() override { RegisterEventsTestTypes(); }

    void Load(const std::string& scene) {
        // Any diagnostic fails here, so a slip in the pasted JSON shows up as a load error and not
        // as puzzling frame numbers later.
        t.LoadScene(scene);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    WaitEventSequence& Sequencer() {
        return *t.Find("Sequencer").GetComponent<WaitEventSequence>();
    }
    const Lines& Logged() { return t.Find("Log").GetComponent<EventLog>()->lines; }

    // GoogleTest builds a new fixture object for each test, so frame count, log and running tasks
    // start afresh.
    TestWorld t;
};

// ---- Runs scripted frame by frame -----------------------------------------------------------

struct SequencerCase {
    std::string name;
    std::string scene;
    // Number of frames stepped before anything is compared; a cue must not lie beyond it, or it
    // never plays.
    int frames;
    Lines expected;
    std::string flags;
};

// GoogleTest finds this overload by argument lookup and prints the short name on failure instead
// of the object's raw bytes.
void PrintTo(const SequencerCase& c, std::ostream* out) {
    *out << c.name;
}

class SequencerRun : public WaitEventSequenceTest,
                     public ::testing::WithParamInterface<SequencerCase> {};

// A runner started in frame F raises the step's trigger in F and its report in F + 1; the step
// then waits from F + 2, testing its flag once per frame. A timer of the sequencer that fires in
// a frame is resumed after the runner that waits on it, so the runner passes a frame later.
const SequencerCase kRuns[] = {
    {"ThreeStepsEachMarkedAfterItsReport",
     SceneWith(Main({Step("0"), Step("1"), Step("2")}),
               {Cue(1, kStart), Cue(5, kMark), Cue(10, kMark), Cue(14, kCountTasks), Cue(15, kMark),
                Cue(16, kCountTasks)}),
     20,
     {"T0@1", "C0=false@2", "T1@5", "C1=false@6", "T2@10", "C2=false@11", "tasks=1@14",
      "tasks=0@16"},
     "111"},
    {"ATriggerThatMarksItsOwnStepPassesAfterTwoFrames",
     SceneWith(Main({Step("0", kMark), Step("1")}), {Cue(1, kStart)}),
     10,
     {"T0@1", "C0=true@2", "T1@3", "C1=false@4"},
     "10"},
    {"MarksBeforeTheRunPreMarkTheFirstStepsAndFalseMarksNothing",
     SceneWith(
         Main({Step("0"), Step("1"), Step("2")}),
         {Cue(1, kMark), Cue(1, kUnmark), Cue(1, kMark), Cue(2, kStart), Cue(12, kCountTasks)}),
     12,
     {"T0@2", "C0=true@3", "T1@4", "C1=true@5", "T2@6", "C2=false@7", "tasks=1@12"},
     "110"},
    {"GroupsOfOneNameRunAsOneAndAreMarkedTogether",
     SceneWith(Groups({Group("A", {Step("a0"), Step("a1")}), Group("B", {Step("b0")}),
                       Group("A", {Step("c0"), Step("c1")}), Group("a", {Step("d0")})}),
               {Cue(1, StartGroup("A")), Cue(5, MarkGroup("A")), Cue(10, MarkGroup("A")),
                Cue(20, kCountTasks)}),
     20,
     {"Ta0@1", "Ca0=false@2", "Ta1@5", "Ca1=false@6", "Tc0@10", "Cc0=true@11", "Tc1@12",
      "Cc1=true@13", "tasks=0@20"},
     "A:11 B:0 A:11 a:0"},
    {"GroupNamesDifferingInCaseAloneMatchNothing",
     SceneWith(Groups({Group("A", {Step("a0")})}),
               {Cue(1, StartGroup("a")), Cue(1, MarkGroup("a")), Cue(2, kCountTasks)}),
     5,
     {"tasks=0@2"},
     "A:0"},
    {"ATimerOfTheStepsOwnGroupCompletesItTwoSecondsLater",
     SceneWith(Groups({Group(
                   "A", {Step("a0", OnSequencer("CheckTimeFinished", R"(2, "A")")), Step("a1")})}),
               {Cue(1, StartGroup("A"))}),
     130,
     {"Ta0@1", "Ca0=false@2", "Ta1@122", "Ca1=false@123"},
     "A:10"},
    {"ATimerWithoutAGroupMarksTheMainSequence",
     SceneWith(Main({Step("0", OnSequencer("CheckTimeFinished", "0.5")), Step("1")}),
               {Cue(1, kStart)}),
     40,
     {"T0@1", "C0=false@2", "T1@32", "C1=false@33"},
     "10"},
    {"ResetDuringARunStopsRunnerAndTimersAndClearsTheFlags",
     SceneWith(Main({Step("0"), Step("1", OnSequencer("CheckTimeFinished", "1")), Step("2")}),
               {Cue(1, kStart), Cue(5, kMark), Cue(10, kReset), Cue(20, kCountTasks),
                Cue(70, kStart), Cue(75, kCountTasks)}),
     80,
     // Had the timer survived, it would have marked step 0 at frame 65.
     {"T0@1", "C0=false@2", "T1@5", "C1=false@6", "tasks=0@20", "T0@70", "C0=false@71",
      "tasks=1@75"},
     "000"},
    {"DeactivationEndsTheRunForGoodAndKeepsTheFlags",
     SceneWith(Main({Step("0"), Step("1"), Step("2")}),
               {Cue(1, kStart), Cue(5, kMark), Cue(10, SetSequencerActive(false)),
                Cue(12, SetSequencerActive(true)), Cue(14, kCountTasks), Cue(15, kMark)}),
     20,
     {"T0@1", "C0=false@2", "T1@5", "C1=false@6", "tasks=0@14"},
     "110"},
};

// Both the order and the frames must match exactly, so one extra event fails the case. A frame
// lasts 1/60 s: a 0.5 s timer started in frame 1 fires 30 frames later, in frame 31, and the
// runner passes in frame 32, giving "T1@32". The 2 s timer gives 1 + 120 + 1 = 122 in the same
// way.
TEST_P(SequencerRun, RaisesTriggersAndReportsAtTheExpectedFrames) {
    const SequencerCase& c = GetParam();
    Load(c.scene);
    t.Step(c.frames);
    EXPECT_EQ(Logged(), c.expected);
    EXPECT_EQ(Flags(Sequencer()), c.flags);
}

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Scripts, SequencerRun, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return info.param.name; });

// ---- The slow marking task ------------------------------------------------------------------

struct SlowMarkCase {
    const char* name;
    std::string groups;
    Lines flags;  // before the task runs, right after it starts, then after each frame
};

void PrintTo(const SlowMarkCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Done() {
    return R"({ "eventDone": true })";
}
std::string Open() {
    return "{}";
}

class SlowMark : public WaitEventSequenceTest,
                 public ::testing::WithParamInterface<SlowMarkCase> {};

// In the first case two done steps cost one frame each, so the third step turns to 1 in the second
// frame; the second group A stays at 0 because one run marks one step. In the next case the single
// done step costs one frame, B is passed over, and the first open step of the later A is marked.
const SlowMarkCase kSlowMarks[] = {
    {"WaitsAFrameOnEachDoneStepThenMarksOneStepInAll",
     Groups({Group("A", {Done(), Done(), Open()}), Group("A", {Open()})}),
     {"A:110 A:0", "A:110 A:0", "A:110 A:0", "A:111 A:0", "A:111 A:0"}},
    {"AUsedUpGroupSendsTheWalkToTheNextGroupOfThatName",
     Groups({Group("A", {Done()}), Group("B", {Open()}), Group("A", {Open(), Open()})}),
     {"A:1 B:0 A:00", "A:1 B:0 A:00", "A:1 B:0 A:10", "A:1 B:0 A:10"}},
    {"AnOpenFirstStepIsMarkedAtOnce", Groups({Group("A", {Open()})}), {"A:0", "A:1", "A:1"}},
};

// The task is created, left alone for three frames, then run by the log component while the flags
// are sampled after each stage.
TEST_P(SlowMark, MarksTheFirstOpenStepOfTheNamedGroups) {
    const SlowMarkCase& c = GetParam();
    Load(SceneWith(c.groups, {}));
    WaitEventSequence& sequencer = Sequencer();
    engine::FrameTask task = sequencer.SetBoolNamedEventTask(true, "A");
    t.Step(3);  // a returned task does nothing until someone runs it
    Lines seen{Flags(sequencer)};
    // Run by another component, as a caller would.
    t.Find("Log").GetComponent<EventLog>()->StartTask(std::move(task));
    // Sampled before any frame passes, since an open first step is marked inside StartTask itself:
    // "A:0" is followed at once by "A:1".
    seen.push_back(Flags(sequencer));
    // Steps two frames fewer than there are expected entries. The repeated last entry of each case
    // shows that nothing more is marked afterwards.
    while (seen.size() < c.flags.size()) {
        t.Step();
        seen.push_back(Flags(sequencer));
    }
    EXPECT_EQ(seen, c.flags);
}

INSTANTIATE_TEST_SUITE_P(Walks, SlowMark, ::testing::ValuesIn(kSlowMarks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitEventSequenceTest, ASlowMarkRunElsewhereEndsQuietlyWhenTheSequencerIsDestroyed) {
    Load(SceneWith(Groups({Group("A", {Done(), Done(), Open()})}), {}));
    EventLog& caller = *t.Find("Log").GetComponent<EventLog>();
    // The log component runs the task and outlives the sequencer, so the task has to notice by
    // itself that the sequencer is gone.
    caller.StartTask(Sequencer().SetBoolNamedEventTask(true, "A"));
    // One frame takes the task past the first done step only; it is still waiting on the second
    // when the sequencer goes.
    t.Step();
    t.world.Destroy(t.Find("Sequencer"));
    t.Step(3);
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
}

// ---- Data that code changes under a running step --------------------------------------------

TEST_F(WaitEventSequenceTest, AStepThatLeavesItsSequenceWhileItRunsIsSkippedWithAWarning) {
    Load(SceneWith(Main({Step("0"), Step("1")}), {}));
    WaitEventSequence& sequencer = Sequencer();
    sequencer.CallSequenceEvents();  // trigger now, report next frame
    // Removes both steps between the trigger and the report, so the runner resumes with its step
    // no longer in the list. It must neither report step 0 nor go on to step 1.
    sequencer.SequenceEvents.clear();
    t.Step(3);
    EXPECT_EQ(Logged(), (Lines{"T0@0"}));
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
    const Lines log = t.LogLines();
    // Asserted, not merely expected, because the next line reads the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "WaitEventSequence '/Sequencer': step 0 left its sequence while it ran");
}

}  // namespace
}  // namespace test
