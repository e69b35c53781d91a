/*
 * Checks countdowns and per-frame events by comparing the frames in which a log was called. A
 * frame lasts a sixtieth of a second here, so a delay of one second is logged as "@60". Load does
 * not run a frame, which lets a test change components or start timers before frame 1. The log is
 * not emptied between checks, so each expectation covers the whole test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/EventAfterTime.h"
#include "game/events/TimerConditional.h"
#include "game/events/WaitEventSequence.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Quirlo::NewClass::Utils::Events::EventAfterTime;
using Quirlo::NewClass::Utils::Events::TimerConditional;
using Quirlo::NewClass::Utils::Events::WaitEventSequence;

// Just two fields without braces, so that Hit can add the call and its arguments behind them.
constexpr const char* kLogCall = R"("target": "#log", "component": "Test::EventLog")";

std::string Hit(const std::string& label) {
    return std::string("[ { ") + kLogCall + R"(, "call": "Hit", "args": [")" + label + R"("] } ])";
}

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    // A log object, then the timer object with the given components.
    void Load(const std::string& components) {
        t.LoadScene(R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Timer", "id": "timer", "components": [ )" +
                    components + " ] } ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    engine::SceneObject& Timer() { return t.Find("Timer"); }
    // A reference to the live list, so it also shows lines added after the call.
    const Lines& Logged() { return t.Find("Log").GetComponent<EventLog>()->lines; }

    TestWorld t;
};

// Bound straight to the sequencer's marking, as scene data does; the log hears it too.
constexpr const char* kNamedTimerAndSequencer = R"(
  { "type": "Quirlo::NewClass::Utils::Events::TimerConditional",
    "TimeConditionalNamedEventTrigger": [
      { "target": "#timer", "component": "WaitEventSequence", "call": "SetBoolNamedEvent",
        "args": ["$0", "$1"] },
      { "target": "#log", "component": "Test::EventLog", "call": "Named", "args": ["$0", "$1"] } ] },
  { "type": "Quirlo::NewClass::Utils::Events::WaitEventSequence",
    "NamedSequences": [ { "nameSequence": "Intro", "SequenceEvents": [ {}, {}, {} ] } ] })";

TEST_F(TimersTest, EachNamedTimerReportsOnceAtItsOwnTimeAndMarksTheGroup) {
    Load(kNamedTimerAndSequencer);
    auto& timer = *Timer().GetComponent<TimerConditional>();
    auto& sequencer = *Timer().GetComponent<WaitEventSequence>();
    // The longer countdown starts first, and both run side by side under one name. The second call
    // neither replaces the first nor waits for it.
    timer.CheckTimeFinishNamed(3.0f, "Intro");
    timer.CheckTimeFinishNamed(1.0f, "Intro");
    // 300 frames are five seconds, well past the later report at 180, so a repeated report would
    // show up.
    t.Step(300);
    EXPECT_EQ(Logged(), (Lines{"(true,Intro)@60", "(true,Intro)@180"}));
    const auto& steps = sequencer.NamedSequences[0].SequenceEvents;
    // Each report marks one further step of the group in order: two reports finish steps 0 and 1
    // and leave step 2 open.
    EXPECT_TRUE(steps[0].eventDone && steps[1].eventDone);
    EXPECT_FALSE(steps[2].eventDone);
}

TEST_F(TimersTest, ANamedTimerWhoseObjectIsDeactivatedNeverReports) {
    Load(kNamedTimerAndSequencer);
    Timer().GetComponent<TimerConditional>()->CheckTimeFinishNamed(1.0f, "Intro");
    t.Step(30);
    // Half of the second has passed. Turning the object off ends the countdown and turning it on
    // again does not resume it, so the 120 frames that follow stay silent.
    Timer().SetActive(false);
    Timer().SetActive(true);
    t.Step(120);
    EXPECT_EQ(Logged(), Lines{});
}

// Only deactivating the object ends a countdown; a component disabled and enabled again keeps
// its first countdown and starts a second one.
struct AfterTimeCase {
    const char* name;
    // True switches the component itself, false the object that holds it.
    bool byComponent;
    Lines expected;
};

void PrintTo(const AfterTimeCase& c, std::ostream* out) {
    *out << c.name;
}

class AfterTime : public TimersTest, public ::testing::WithParamInterface<AfterTimeCase> {};

// Switching the object off at frame 60 drops the first countdown, and the new one ends at 60 + 120
// = 180. With the component, the first runs on to 120 and a second one, begun at frame 90, ends at
// 90 + 120 = 210.
const AfterTimeCase kAfterTimes[] = {
    {"ObjectDeactivatedAfterOneSecondOfTwo", false, {"T@180"}},
    {"ComponentDisabledAfterOneSecondOfTwo", true, {"T@120", "T@210"}},
};

TEST_P(AfterTime, RaisesTheCachedDelayAfterEachActivation) {
    const AfterTimeCase& c = GetParam();
    Load(std::string(R"({ "type": "Quirlo::NewClass::Utils::Events::EventAfterTime",
        "timeDelay": 2, "EnventTrigger": )") +
         Hit("T") + " }");
    auto& afterTime = *Timer().GetComponent<EventAfterTime>();
    // If the new value were used, the delay would be 600 frames, more than the 390 a case can run,
    // and the log would stay without the expected lines.
    afterTime.timeDelay = 10.0f;  // read once, when created
    const auto setActive = [&](bool on) {
        if (c.byComponent)
            afterTime.SetEnabled(on);
        else
            Timer().SetActive(on);
    };
    t.Step(60);
    setActive(false);
    // Keeps the component off for 30 frames, so that the end of its second countdown is clearly
    // apart from the first.
    if (c.byComponent) t.Step(30);
    setActive(true);
    t.Step(300);
    EXPECT_EQ(Logged(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ways, AfterTime, ::testing::ValuesIn(kAfterTimes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimersTest, AnUpdaterRaisesOncePerFrameWhileActive) {
    Load(std::string(R"({ "type": "Quirlo::NewClass::Utils::Events::EventUpdate",
        "EnventUpdater": )") +
         Hit("U") + " }");
    t.Step(3);
    Timer().SetActive(false);
    t.Step(2);
    Timer().SetActive(true);
    t.Step(2);
    // Frames 4 and 5 pass while the object is inactive and are not made up for later. The first
    // frame after activation, 6, raises again.
    EXPECT_EQ(Logged(), (Lines{"U@1", "U@2", "U@3", "U@6", "U@7"}));
}

}  // namespace
}  // namespace test
