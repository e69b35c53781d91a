/*
 * Checks the callback components, which raise authored events after a number of calls, on an exact
 * name, on activation or after a delay. SceneWith builds a scene from JSON with the component on
 * Subject and an event log on Log, and Hit binds an event to that log. The tests drive the
 * component, mostly by calling its operations by name, and compare the logged lines. A line is the
 * label and the frame, so "E@100" is the label E raised in frame 100, which checks order and
 * timing together.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/CallbackDelay.h"
#include "game/events/CallbackSimple.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Returns a JSON array with one binding. The label is pasted in unescaped, so it must not contain
// quotes or backslashes.
std::string Hit(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] } ])";
}

// A log object, then one object carrying `component` (the JSON of one component).
std::string SceneWith(const std::string& component, bool active = true) {
    // The ids are what "#log" and "#subject" in the bindings refer to. Log stays active even when
    // Subject starts inactive, so events raised on a later activation still have a target.
    return R"({ "objects": [
      { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
      { "name": "Subject", "id": "subject", "active": )" +
           std::string(active ? "true" : "false") + R"(, "components": [ )" + component +
           " ] } ] }";
}

class CallbacksTest : public ::testing::Test {
protected:
    // The test types must be registered before Load, because the scenes name Test::EventLog.
    void SetUp() override { RegisterEventsTestTypes(); }

    void Load(const std::string& scene) {
        t.LoadScene(scene);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    engine::SceneObject& Subject() { return t.Find("Subject"); }
    // Index 0 is enough because SceneWith puts a single component on Subject.
    engine::SceneComponent& Component() { return Subject().ComponentAt(0); }
    // Returns the log's own lines by reference, so a test may keep it, append to it or clear it.
    Lines& Logged() { return t.Find("Log").GetComponent<EventLog>()->lines; }
    // Switches off and on with no frame in between.
    void Cycle() {
        Subject().SetActive(false);
        Subject().SetActive(true);
    }

    TestWorld t;
};

// ---- Counting -------------------------------------------------------------------------------

struct Counter {
    const char* type;
    const char* call;  // the counting operation
};
// The two counters differ in type name and in the name of the counting operation, so the table
// carries both.
constexpr Counter kCondition{"Tumbalo::NewClass::CallbackCondition", "CallEvent"};
constexpr Counter kLegacyCondition{"Tumbalo::OldClass::EventCondition", "EventTrigger"};

struct CountCase {
    const char* name;
    Counter counter;
    const char* fields;  // authored fields, as JSON members
    const char* script;  // "c" a counting call, "reset", "limit=N", "cycle" (off and on again)
    const char* raised;  // one character per counting call: 'R' raised, '.' did not
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.name;
}

// The count goes up by one per call; on reaching or passing the limit the event is raised and the
// count restarts. With the default limit of 3, seven calls give "..R..R.". With limit 5, three
// calls and then limit=2, the fourth call finds 4 against 2 and raises, and the count restarts, so
// the sixth raises again. A comparison for equality would miss that case, as it would a limit of
// -2.
class Counting : public CallbacksTest, public ::testing::WithParamInterface<CountCase> {};

// The legacy counter follows the same rule, so it shares the table.
// clang-format off
const CountCase kCounts[] = {
    {"TheDefaultLimitRaisesEveryThirdCall", kCondition, "", "c c c c c c c", "..R..R."},
    {"ALimitOfOneRaisesEveryCall", kCondition, R"("limit": 1)", "c c", "RR"},
    {"ALimitBelowOneRaisesEveryCall", kCondition, R"("limit": -2)", "c c", "RR"},
    {"ACustomLimitAfterOneCallMakesTheNextCallRaise", kCondition, "", "c limit=2 c c c", ".R.R"},
    {"ACustomLimitBelowTheCountMakesTheNextCallRaiseAndRestart", kCondition, R"("limit": 5)",
     "c c c limit=2 c c c", "...R.R"},
    {"ResetIndexStartsTheCountAgain", kCondition, "", "c c reset c c c", "....R"},
    {"TheCountSurvivesDeactivation", kCondition, "", "c cycle c cycle c", "..R"},
    {"AnAuthoredCountAtTheTopOfTheRangeRaisesWithoutOverflowing", kCondition,
     R"("i": 2147483647)", "c c c c", "R..R"},
    {"TheLegacyCounterRaisesEveryThirdCall", kLegacyCondition, "", "c c c c c c", "..R..R"},
    {"TheLegacyCounterResetsItsIndex", kLegacyCondition, "", "c c reset c c c", "....R"},
};
// clang-format on

TEST_P(Counting, RaisesOnTheLimitthCallSinceTheLastRaiseOrReset) {
    const CountCase& c = GetParam();
    // The comma is added just when there are further fields, since a trailing comma would make the
    // JSON invalid.
    Load(SceneWith(std::string(R"({ "type": ")") + c.counter.type + R"(", "eventTrigger": )" +
                   Hit("R") + (*c.fields ? ", " : "") + c.fields + " }"));
    std::string raised;
    std::istringstream script(c.script);
    for (std::string action; script >> action;) {
        if (action == "c") {
            // The log's growth across the call decides between 'R' and '.', so the result has one
            // character per counting call and a mismatch shows which call went wrong.
            const std::size_t before = Logged().size();
            ASSERT_TRUE(CallOperation(Component(), c.counter.call));
            raised += Logged().size() > before ? 'R' : '.';
        } else if (action == "reset") {
            ASSERT_TRUE(CallOperation(Component(), "ResetIndex"));
        } else if (action.starts_with("limit=")) {
            // Skips the six characters of "limit=" and passes the number on.
            ASSERT_TRUE(
                CallOperation(Component(), "SetCustomLimit", {std::stoi(action.substr(6))}));
        } else {
            // Catches a misspelt action in the table, which would otherwise run as a cycle.
            ASSERT_EQ(action, "cycle");
            Cycle();
        }
    }
    EXPECT_EQ(raised, c.raised);
}

// GoogleTest builds the test names from these strings, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Calls, Counting, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Names ----------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    const char* component;
    const char* call;
    const char* argument;  // for CallMultippleEvents: the stored name, set through NameEvent
    // Compared in order, so it also fixes that Event is raised before the second event.
    Lines expected;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class Names : public CallbacksTest, public ::testing::WithParamInterface<NameCase> {};

// clang-format off
const std::string kOneName = R"({ "type": "Tumbalo::NewClass::CallbackName", "eventName": "Tap",
    "Event": )" + Hit("E") + R"(, "secondEvent": )" + Hit("S") + " }";
const std::string kLegacyName = R"({ "type": "Tumbalo::OldClass::AnimationEventTrigger",
    "nameEvent": "Jump", "eventTrigger": )" + Hit("E") + " }";
// With no authored name the component's name stays empty, which matches a call with the empty
// string.
const std::string kLegacyUnnamed = R"({ "type": "Tumbalo::OldClass::AnimationEventTrigger",
    "eventTrigger": )" + Hit("E") + " }";
// Entry 1 also clears the stored name, so a walk with the stored name sees the change.
const std::string kList = R"({ "type": "Tumbalo::NewClass::CallbackNameList", "Events": [
    { "nameEvent": "Cat", "Event": )" + Hit("e0") + R"(, "SecondEvent": )" + Hit("s0") + R"( },
    { "nameEvent": "Dog",
      "Event": [ { "target": "#subject", "component": "CallbackNameList", "set": "NameEvent",
                   "value": "" },
                 { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": ["e1"] } ],
      "SecondEvent": )" + Hit("s1") + R"( },
    { "nameEvent": "Dog", "Event": )" + Hit("e2") + R"(, "SecondEvent": )" + Hit("s2") + R"( },
    { "Event": )" + Hit("e3") + R"(, "SecondEvent": )" + Hit("s3") + " } ] }";

// The pointers come from the strings above, which must be defined earlier in this file so that
// they are built before the table. In the last row, the stored name "Dog" matches entry 1, whose
// Event clears it; entry 2 is then compared with the empty name and skipped, and the unnamed entry
// 3 matches. CallEvents keeps its own argument throughout, so there "Dog" raises entries 1 and 2.
const NameCase kNames[] = {
    {"TheOwnNameRaisesEventThenTheSecond", kOneName.c_str(), "CallEvent", "Tap", {"E@0", "S@0"}},
    {"ANameDifferingInCaseRaisesNothing", kOneName.c_str(), "CallEvent", "tap", {}},
    {"NamesAreNotTrimmed", kOneName.c_str(), "CallEvent", "Tap ", {}},
    {"TheLegacyCueAnswersToItsOwnName", kLegacyName.c_str(), "EventTrigger", "Jump", {"E@0"}},
    {"TheLegacyCueIgnoresOtherNames", kLegacyName.c_str(), "EventTrigger", "jump", {}},
    {"AnUnnamedLegacyCueAnswersToTheEmptyName", kLegacyUnnamed.c_str(), "EventTrigger", "",
     {"E@0"}},
    {"EveryEntryOfTheNameIsRaisedInArrayOrder", kList.c_str(), "CallEvents", "Dog",
     {"e1@0", "s1@0", "e2@0", "s2@0"}},
    {"ANameNoEntryHasRaisesNothing", kList.c_str(), "CallEvents", "Bird", {}},
    {"AnEntryWithoutANameAnswersToTheEmptyName", kList.c_str(), "CallEvents", "",
     {"e3@0", "s3@0"}},
    {"TheStoredNameIsUsedByCallMultippleEvents", kList.c_str(), "CallMultippleEvents", "Cat",
     {"e0@0", "s0@0"}},
    {"TheStoredNameIsReadAgainForEachEntry", kList.c_str(), "CallMultippleEvents", "Dog",
     {"e1@0", "s1@0", "e3@0", "s3@0"}},
};
// clang-format on

TEST_P(Names, RaiseOnlyTheExactName) {
    const NameCase& c = GetParam();
    Load(SceneWith(c.component));
    const std::string call = c.call;
    if (call == "CallMultippleEvents") {
        // CallMultippleEvents takes no argument, so the name has to be stored on the component
        // first.
        ASSERT_TRUE(CallOperation(Component(), "NameEvent", {std::string(c.argument)}));
        ASSERT_TRUE(CallOperation(Component(), call));
    } else {
        ASSERT_TRUE(CallOperation(Component(), call, {std::string(c.argument)}));
    }
    EXPECT_EQ(Logged(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Calls, Names, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Activation and delay -------------------------------------------------------------------

class Initializers : public CallbacksTest, public ::testing::WithParamInterface<const char*> {};

// The subject is loaded inactive, so loading raises nothing. The events come inside
// SetActive(true), before the step, which is why the first pair is logged in frame 0 and the next
// ones in frames 1 and 2.
TEST_P(Initializers, RaiseBothEventsOnEveryActivation) {
    Load(SceneWith(std::string(R"({ "type": ")") + GetParam() + R"(", "Event": )" + Hit("E") +
                       R"(, "SecondEvent": )" + Hit("S") + " }",
                   false));
    for (int i = 0; i < 3; ++i) {
        Subject().SetActive(true);
        t.Step();
        Subject().SetActive(false);
    }
    EXPECT_EQ(Logged(), (Lines{"E@0", "S@0", "E@1", "S@1", "E@2", "S@2"}));
}

INSTANTIATE_TEST_SUITE_P(Types, Initializers,
                         ::testing::Values("Tumbalo::NewClass::CallBackInitializer",
                                           "Tumbalo::OldClass::EventInitialize"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             // Keeps the part after the last colon, such as "EventInitialize",
                             // because colons are not allowed in a test name.
                             return name.substr(name.rfind(':') + 1);
                         });

// Deactivating the object and disabling the component both stop the countdown.
class DelayStops : public CallbacksTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DelayStops, BeforeTheEndRaiseNothingAndTheNextActivationWaitsTheFullDelay) {
    const bool byComponent = GetParam();
    Load(SceneWith(R"({ "type": "Tumbalo::NewClass::CallbackDelay", "time": 1,
        "Event": )" +
                   Hit("E") + R"(, "SecondEvent": )" + Hit("S") + " }"));
    // The cast is unchecked and relies on the type authored in the scene just above.
    auto& delay = static_cast<Tumbalo::NewClass::CallbackDelay&>(Component());
    // If the new value were used after the restart, the events would fall in frame 340, beyond the
    // 240 frames stepped here.
    delay.time = 5.0f;  // read once, when created
    const auto setActive = [&](bool on) {
        if (byComponent)
            delay.SetEnabled(on);
        else
            Subject().SetActive(on);
    };
    // Half of the 60 frames that make up one second. A countdown that resumed instead of starting
    // over would end in frame 70.
    t.Step(30);
    setActive(false);
    t.Step(10);
    setActive(true);  // between frames 40 and 41: one second later is frame 100
    // Runs well past frame 100, so a second raise would show up as extra lines.
    t.Step(200);
    EXPECT_EQ(Logged(), (Lines{"E@100", "S@100"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, DelayStops, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ComponentDisabled" : "ObjectDeactivated");
});

TEST_F(CallbacksTest, CodeReadsAndReplacesTheSecondEventOfASimpleCallback) {
    Load(SceneWith(R"({ "type": "Tumbalo::NewClass::CallbackSimple", "Event": )" + Hit("E") +
                   R"(, "secondEvent": )" + Hit("S") + " }"));
    auto& simple = static_cast<Tumbalo::NewClass::CallbackSimple&>(Component());
    Lines& log = Logged();
    // The accessor gives access to the component's own event, so a listener added here joins the
    // authored one and runs after it.
    simple.SecondEvent().AddListener([&] { log.push_back("added"); });
    ASSERT_TRUE(CallOperation(simple, "CallEvent"));
    EXPECT_EQ(log, (Lines{"E@0", "S@0", "added"}));

    engine::ConfigurableEvent<> replacement;
    replacement.AddListener([&] { log.push_back("replacement"); });
    // Replaces the whole event: neither the authored binding nor the listener added above is
    // raised afterwards, while Event stays as it was.
    simple.SetSecondEvent(replacement);
    log.clear();
    simple.CallEvent();
    EXPECT_EQ(log, (Lines{"E@0", "replacement"}));
}

}  // namespace
}  // namespace test
