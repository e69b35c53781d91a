/*
 * Proves that event bindings leading back to their own event are cut off when run and predicted
 * when only checked. Each Loop names a scene, the action that sets it off and the two expected
 * messages. One test plays the scene, sets it off twice and compares the world's diagnostics. The
 * other hands the scene's file to SceneReader::Check and compares what that collects.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneReader.h"
#include "engine/base/Diagnostics.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Bindings that reach their own event, each in a scene of its own: the chain stops at the
// nesting bound with one line naming the event and the calls of the loop, and the game goes on.
struct Loop {
    // Serves three purposes: the name the scene is loaded by, the suffix of the test's name and,
    // in lower case, the file name.
    const char* scene;
    // Called twice in one run, so it must leave the input ready to be used again.
    std::function<void(TestWorld&)> start;  // what sets it off once the scene is loaded
    // The only diagnostic allowed in the whole run, compared in full.
    const char* expected;
    const char* checked;  // what the check says of the file, without running it
};

void PrintTo(const Loop& loop, std::ostream* out) {
    *out << loop.scene;
}

class EventLoopsTest : public ::testing::TestWithParam<Loop> {};

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_P(EventLoopsTest, StopAtTheNestingBoundWithOneLineAndTheGameGoesOn) {
    TestWorld t{{FixturesDir() / "game/events/fixtures/loops"}};
    // Stops the test here if the scene cannot be loaded, because everything below needs it.
    ASSERT_NE(t.LoadListedScene(GetParam().scene), nullptr);
    GetParam().start(t);
    t.Step(30);
    GetParam().start(t);  // set off again: the same loop is not said twice
    t.Step(30);
    // Exact equality covers both halves of the run, so a second message after the second start
    // would fail here.
    EXPECT_EQ(t.DiagnosticLines(), Lines{GetParam().expected});
    // The two Step calls ask for 60 frames, and 59 leaves room for one without an update. A world
    // that stalled after the cut would fall short. Each loop scene needs a "Bystander" with a
    // Probe for this.
    EXPECT_GE(t.Find("Bystander").GetComponent<Probe>()->updates, 59);
}

TEST_P(EventLoopsTest, TheCheckSeesTheLoopWithoutRunningIt) {
    TestWorld t{{FixturesDir() / "game/events/fixtures/loops"}};
    engine::Diagnostics found;
    // "Initializer" gives "scenes/initializer.json", the same path the messages begin with.
    const std::string file = "scenes/" + Lower(GetParam().scene) + ".json";
    // The findings go into a collector of their own, apart from the diagnostics the world keeps.
    engine::SceneReader::Check(t.world, file, found);
    Lines lines;
    for (const auto& d : found.All())
        lines.push_back(d.ToString());
    EXPECT_EQ(lines, Lines{GetParam().checked});
    EXPECT_EQ(t.world.Tasks().Count(), 0u);  // nothing ran
}

// For scenes whose loop goes off without outside input; for them the second start merely lets more
// frames pass.
void Nothing(TestWorld&) {}

// For "Crossing" the two messages name different events: the run reports /B, where the nesting
// bound was hit, while the check reports /A and lists the way back to it. Changing the bindings or
// the bound changes both texts.
INSTANTIATE_TEST_SUITE_P(
    Scenes, EventLoopsTest,
    ::testing::Values(
        Loop{"Initializer", Nothing,
             "scenes/initializer.json: /Init: Tumbalo::NewClass::CallBackInitializer.Event: "
             "events nested 64 deep, so the chain stops here; the loop: /Init "
             "Tumbalo::NewClass::CallBackInitializer.CallEvent",
             "scenes/initializer.json: /Init: Tumbalo::NewClass::CallBackInitializer.Event: its "
             "bound calls raise it again before any wait (a loop the game stops at 64 deep): "
             "/Init Tumbalo::NewClass::CallBackInitializer.CallEvent"},
        Loop{"Sequencer", Nothing,
             "scenes/sequencer.json: /Sequencer: "
             "Quirlo::NewClass::Utils::Events::WaitEventSequence.SequenceEvents[0].EventTrigger: "
             "events nested 64 deep, so the chain stops here; the loop: /Sequencer "
             "Quirlo::NewClass::Utils::Events::WaitEventSequence.CallSequenceEvents",
             "scenes/sequencer.json: /Sequencer: "
             "Quirlo::NewClass::Utils::Events::WaitEventSequence.SequenceEvents[0].EventTrigger: "
             "its bound calls raise it again before any wait (a loop the game stops at 64 deep): "
             "/Sequencer Quirlo::NewClass::Utils::Events::WaitEventSequence.CallSequenceEvents"},
        Loop{"Tap",
             [](TestWorld& t) {
                 // The step between press and release gives the press a frame of its own. The
                 // release is taken up by the test's next Step, so the second start is a new
                 // press.
                 auto& input = t.world.GetService<engine::Input>();
                 input.Press({960, 540});
                 t.Step();
                 input.Release({960, 540});
             },
             "scenes/tap.json: /Tapper: Tumbalo::NewClass::Events::Utils::TapV2.TapEvent: events "
             "nested 64 deep, so the chain stops here; the loop: /Tapper "
             "Tumbalo::NewClass::Events::Utils::TapV2.CallTapEvent",
             "scenes/tap.json: /Tapper: Tumbalo::NewClass::Events::Utils::TapV2.TapEvent: its "
             "bound calls raise it again before any wait (a loop the game stops at 64 deep): "
             "/Tapper Tumbalo::NewClass::Events::Utils::TapV2.CallTapEvent"},
        Loop{"Crossing", Nothing,
             "scenes/crossing.json: /B: Tumbalo::NewClass::CallbackSimple.Event: events nested "
             "64 deep, so the chain stops here; the loop: /A "
             "Tumbalo::NewClass::CallbackSimple.CallEvent > /B "
             "Tumbalo::NewClass::CallbackSimple.CallEvent",
             "scenes/crossing.json: /A: Tumbalo::NewClass::CallbackSimple.Event: its bound calls "
             "raise it again before any wait (a loop the game stops at 64 deep): /B "
             "Tumbalo::NewClass::CallbackSimple.CallEvent > /B "
             "Tumbalo::NewClass::CallbackSimple.Event > /A "
             "Tumbalo::NewClass::CallbackSimple.CallEvent"}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace test
