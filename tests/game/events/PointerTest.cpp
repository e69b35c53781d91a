/*
 * Feeds pointer input into small scenes and checks where objects end up and which events were
 * logged in which frame. Load assembles the scene and runs frame 1. Press, MoveTo and Release then
 * each convert a world point to a screen point through the main camera, hand it to Input and run
 * one frame. The first of them after Load is therefore logged as "@2". Tests that need raw screen
 * points call Input directly and step by themselves.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/events/DragAndDrop.h"
#include "game/events/Tap.h"
#include "game/events/TapV2.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Lines = std::vector<std::string>;
using Quirlo::NewClass::Utils::Events::DragAndDrop;
using Tumbalo::NewClass::Events::Utils::TapV2;

// Includes the list brackets, so the result can stand directly as the value of an event field.
std::string Hit(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] } ])";
}

// "$0" is replaced by the first value the event carries, here the object, which the log writes as
// "label:Name".
std::string Carried(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Carried",
                  "args": [")" +
           label + R"(", "$0"] } ])";
}

constexpr const char* kCamera = R"({ "name": "Camera", "transform": { "position": [0, 0, -10] },
    "components": [ { "type": "engine::Camera" } ] })";

// An object at (x, y) with a box collider of `size` (2D unless said) and the given components.
std::string Thing(const std::string& name, Vector2 at, float size, const std::string& components,
                  const std::string& collider = "engine::BoxCollider2D") {
    // The 3D box needs three sizes and the 2D one two, so the same `size` is repeated as often as
    // the collider type asks.
    const std::string s = std::to_string(size);
    const std::string box = collider == "engine::BoxCollider" ? "[" + s + ", " + s + ", " + s + "]"
                                                              : "[" + s + ", " + s + "]";
    return R"({ "name": ")" + name + R"(", "transform": { "position": [)" + std::to_string(at.x) +
           ", " + std::to_string(at.y) + R"(] }, "components": [ { "type": ")" + collider +
           R"(", "size": )" + box + " }" + (components.empty() ? "" : ", " + components) + " ] }";
}

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    // Without a camera, On and the helpers built on it must not be used, because On dereferences
    // the main camera.
    void Load(const std::vector<std::string>& objects, bool withCamera = true) {
        std::string scene = R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] })";
        if (withCamera) scene += std::string(",\n") + kCamera;
        for (const std::string& o : objects)
            scene += ",\n" + o;
        t.LoadScene(scene + " ] }");
        // Only messages from loading are checked here, as the first frame runs afterwards.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
    }
    // The screen point over a world point on the z = 0 plane.
    Vector2 On(Vector2 world) {
        // The conversion is made anew on each call, so it follows the camera as it stands at that
        // moment.
        return engine::Camera::Main(t.world)->WorldToScreenPoint(Vector3(world)).XY();
    }
    void Press(Vector2 world) {
        input.Press(On(world));
        t.Step();
    }
    void MoveTo(Vector2 world) {
        input.Move(On(world));
        t.Step();
    }
    void Release(Vector2 world) {
        input.Release(On(world));
        t.Step();
    }
    Vector3 PositionOf(const std::string& name) { return t.Find(name).GetTransform().Position(); }
    // Hands over the lines and leaves an empty list behind. The frame numbers stay on, since
    // several tests check them.
    Lines Take() { return std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}); }

    TestWorld t;
    // Declared after `t` because members are initialised in the order of declaration and this one
    // reads the world.
    engine::Input& input = t.world.GetService<engine::Input>();
};

// ---- DragAndDrop ----------------------------------------------------------------------------

const std::string kDraggable =
    Thing("Box", {1, 0}, 3,
          R"({ "type": "Quirlo::NewClass::Utils::Events::DragAndDrop", "DragEvent": )" +
              Hit("drag") + R"(, "DropEvent": )" + Hit("drop") + " }");

TEST_F(PointerTest, ADraggedObjectKeepsItsOffsetFromTheFingerAndStaysWhereItIsLetGo) {
    // The box is centred at x = 1 with size 3 and covers -0.5 to 2.5, so a press at 0 hits it off
    // centre.
    Load({kDraggable});
    Press({0, 0});  // one unit left of the object's centre
    EXPECT_EQ(Take(), Lines{"drag@2"});
    ExpectNear(PositionOf("Box"), {1, 0, 0});  // no jump to the finger
    MoveTo({2, 1});
    // The offset kept from the press is 1 - 0 = 1, so a finger at x = 2 puts the centre at 3.
    // Below, a finger at -3 puts it at -2.
    ExpectNear(PositionOf("Box"), {3, 1, 0});
    MoveTo({-3, -2});
    ExpectNear(PositionOf("Box"), {-2, -2, 0});
    Release({-3, -2});
    // The press was frame 2 and the two moves frames 3 and 4, which makes the release frame 5.
    EXPECT_EQ(Take(), Lines{"drop@5"});
    EXPECT_FALSE(t.Find("Box").GetComponent<DragAndDrop>()->Dragging());
    // The pointer goes on moving after the release, to show that the box no longer follows.
    MoveTo({4, 4});
    t.Step(3);
    ExpectNear(PositionOf("Box"), {-2, -2, 0});
    EXPECT_EQ(Take(), Lines{});
}

struct DisabledCase {
    const char* name;
    // Words separated by blanks. "disable" and "enable" take no frame of their own, while the
    // other words run one each.
    const char* script;  // press, move (one unit right each), release, disable, enable
    Lines raised;
    // The box starts at 1 and is pressed at 0, so when it follows it ends at finger + 1. In the
    // third case the finger reaches 2 and the box 3: the move made while disabled is caught up,
    // not lost.
    float x;  // where the object ends
};

void PrintTo(const DisabledCase& c, std::ostream* out) {
    *out << c.name;
}

class DisabledDrag : public PointerTest, public ::testing::WithParamInterface<DisabledCase> {};

// clang-format off
const DisabledCase kDisabled[] = {
    {"DisabledBetweenPressAndReleaseRaisesNoDropAndStopsMoving",
     "press move disable move release", {"drag"}, 2},
    {"DisabledAtThePressNotesItButRaisesNothingAndNeverMoves",
     "disable press move release", {}, 1},
    {"EnabledAgainBeforeTheReleaseMovesAndDrops",
     "press disable move enable move release", {"drag", "drop"}, 3},
};
// clang-format on

TEST_P(DisabledDrag, StillNotesPressAndReleaseButRaisesAndMovesOnlyWhenEnabled) {
    const DisabledCase& c = GetParam();
    Load({kDraggable});
    auto& drag = *t.Find("Box").GetComponent<DragAndDrop>();
    float finger = 0;
    std::istringstream script(c.script);
    for (std::string action; script >> action;) {
        if (action == "press") {
            Press({finger, 0});
            // Holds while disabled too: the press is noted even though no event is raised.
            EXPECT_TRUE(drag.Dragging());
        } else if (action == "move") {
            MoveTo({++finger, 0});
        } else if (action == "release") {
            Release({finger, 0});
            EXPECT_FALSE(drag.Dragging());
        } else {
            // Takes the remaining words, and enables for exactly "enable" but disables for
            // anything else.
            drag.SetEnabled(action == "enable");
        }
    }
    Lines raised;
    for (const std::string& line : Take())
        raised.push_back(line.substr(0, line.find('@')));
    // Compared without frame numbers, because the scripts differ in length.
    EXPECT_EQ(raised, c.raised);
    ExpectNear(PositionOf("Box"), {c.x, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Drags, DisabledDrag, ::testing::ValuesIn(kDisabled),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, AReleaseWhileInactiveIsLostSoTheDragResumesUntilDraggingIsSetFalse) {
    Load({kDraggable});
    Press({0, 0});
    t.Find("Box").SetActive(false);
    // The object is inactive in this frame and does not hear the release, so its dragging state
    // survives.
    Release({0, 0});
    t.Find("Box").SetActive(true);
    MoveTo({1, 1});
    // The offset of 1 from the press at 0 still applies, so the finger at (1, 1) gives (2, 1).
    ExpectNear(PositionOf("Box"), {2, 1, 0});
    auto& drag = *t.Find("Box").GetComponent<DragAndDrop>();
    ASSERT_TRUE(CallOperation(drag, "Dragging", {false}));
    MoveTo({3, 3});
    ExpectNear(PositionOf("Box"), {2, 1, 0});
    // Dragging again follows with the offset of the last press.
    ASSERT_TRUE(CallOperation(drag, "Dragging", {true}));
    t.Step();
    // The finger still rests at (3, 3), and with the offset of 1 the box goes to (4, 3) without
    // another move.
    ExpectNear(PositionOf("Box"), {4, 3, 0});
    // Setting the property raises neither event, so the one line from the real press is all there
    // is.
    EXPECT_EQ(Take(), Lines{"drag@2"});
}

TEST_F(PointerTest, DragObjectPutsTheObjectAtThePointersScreenPosition) {
    Load({kDraggable});
    // A raw screen point, not passed through On, because the expected position uses the very same
    // numbers.
    input.Move({300, 200});
    t.Step();
    ASSERT_TRUE(CallOperation(*t.Find("Box").GetComponent<DragAndDrop>(), "DragObject"));
    // The screen coordinates are taken over as world coordinates, with neither the camera nor a
    // drag offset involved.
    ExpectNear(PositionOf("Box"), {300, 200, 0});
}

// ---- CursorObject -----------------------------------------------------------------------------

TEST_F(PointerTest, ACursorObjectFollowsThePointerAtItsDepthAndHearsEveryPress) {
    Load({R"({ "name": "Cursor", "components": [
        { "type": "Quirlo::NewClass::Utils::Events::CursorObject", "distanceZ": -5,
          "ClickEvent": )" +
          Hit("click") + " } ] }"});
    MoveTo({2, 1});
    // x and y come from the pointer, while z is the authored `distanceZ` and not the depth of the
    // plane the point was taken from.
    ExpectNear(PositionOf("Cursor"), {2, 1, -5});
    MoveTo({-1, 3});
    ExpectNear(PositionOf("Cursor"), {-1, 3, -5});
    Press({4, -2});  // on nothing
    t.Step(3);
    // Two moves took frames 2 and 3, so the press is frame 4. The three further frames with the
    // pointer held add no second click.
    EXPECT_EQ(Take(), Lines{"click@4"});
    ExpectNear(PositionOf("Cursor"), {4, -2, -5});
}

// ---- Tap --------------------------------------------------------------------------------------

struct TapCase {
    const char* name;
    bool canTap;
    bool enabled;
    Lines raised;
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class Taps : public PointerTest, public ::testing::WithParamInterface<TapCase> {};

const TapCase kTaps[] = {
    {"APressOnTheObjectRaisesTapEvent", true, true, {"tap@2"}},
    {"CanTapFalseBlocksTheEvent", false, true, {}},
    {"ADisabledTapStillRaises", true, false, {"tap@2"}},
};

TEST_P(Taps, LogTheObjectsNameOnEveryPressAndRaiseWhileCanTap) {
    const TapCase& c = GetParam();
    Load({Thing("Button", {0, 0}, 2,
                std::string(R"({ "type": "Tumbalo::NewClass::Events::Utils::Tap", "enabled": )") +
                    (c.enabled ? "true" : "false") + R"(, "TapEvent": )" + Hit("tap") + " }")});
    auto& tap = *t.Find("Button").GetComponent<Tumbalo::NewClass::Events::Utils::Tap>();
    // Set through the operation, as a binding would do it, and before the press that it should
    // affect.
    ASSERT_TRUE(CallOperation(tap, "CanTap", {c.canTap}));
    Press({0.5f, 0.5f});
    Release({0.5f, 0.5f});
    Press({5, 0});  // on nothing: no notice at all
    EXPECT_EQ(Take(), c.raised);
    // The name is logged once in each case, even with CanTap false, so that flag holds back the
    // event but not the log line. The press at (5, 0) adds nothing.
    EXPECT_EQ(t.LogLines(), Lines{"Button"});
}

INSTANTIATE_TEST_SUITE_P(Presses, Taps, ::testing::ValuesIn(kTaps),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- TapV2 ------------------------------------------------------------------------------------

class TapV2Test : public PointerTest {
protected:
    // The base SetUp must come first, since it registers the log type that Load needs. Frame 1 is
    // over when a test body begins.
    void SetUp() override {
        PointerTest::SetUp();
        const std::string listener = R"({ "type": "Tumbalo::NewClass::Events::Utils::TapV2",
            "TapEvent": )";
        // The two listeners have no collider and the two targets no listener, so an event can come
        // only from a hit on some other object.
        Load({R"({ "name": "First", "components": [ )" + listener + Carried("first") + " } ] }",
              R"({ "name": "Second", "components": [ )" + listener + Carried("second") + " } ] }",
              Thing("Cube", {3, 0}, 1, "", "engine::BoxCollider"), Thing("Flat", {-3, 0}, 1, "")});
    }
    TapV2& First() { return *t.Find("First").GetComponent<TapV2>(); }
};

TEST_F(TapV2Test, EveryListenerHearsAPressThatHitsAnyCubeWithTheObjectHit) {
    Press({3, 0.2f});
    Release({3, 0.2f});
    Lines heard = Take();
    // The order in which the two listeners hear the press is left open.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Lines{"first:Cube@2", "second:Cube@2"}));
}

TEST_F(TapV2Test, PressesThatHitNoCubeRaiseNothing) {
    Press({0, 2});  // background
    Release({0, 2});
    Press({-3, 0});  // a 2D collider: the ray is cast into the 3D colliders only
    Release({-3, 0});
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(TapV2Test, CanTapFalseBlocksOnlyThatListener) {
    // Turns off the first listener alone; the same press must still reach the second.
    ASSERT_TRUE(CallOperation(First(), "CanTap", {false}));
    Press({3, 0});
    EXPECT_EQ(Take(), Lines{"second:Cube@2"});
}

TEST_F(TapV2Test, CallTapEventCastsThroughThePointerNowWithoutAPress) {
    MoveTo({3, 0});
    ASSERT_TRUE(CallOperation(First(), "CallTapEvent"));
    // The call happens after frame 2 has run, so it still carries that number. Only the component
    // it was made on raises, and "second" stays silent.
    EXPECT_EQ(Take(), Lines{"first:Cube@2"});
}

// ---- Without a main camera --------------------------------------------------------------------

TEST_F(PointerTest, WithoutAMainCameraNothingMovesAndEachComponentWarnsOnce) {
    Load({R"({ "name": "Cursor", "transform": { "position": [1, 1] }, "components": [
            { "type": "Quirlo::NewClass::Utils::Events::CursorObject", "ClickEvent": )" +
          Hit("click") + R"( },
            { "type": "Quirlo::NewClass::Utils::Events::DragAndDrop", "dragging": true },
            { "type": "Tumbalo::NewClass::Events::Utils::TapV2", "TapEvent": )" +
          Carried("tap") + " } ] }"},
         false);
    // Uses a raw screen point, because On needs the main camera that this scene leaves out.
    input.Press({500, 500});
    t.Step(3);
    // The click needs no camera and is still raised. The TapV2 event is not, as its ray has to
    // start from a camera.
    EXPECT_EQ(Take(), Lines{"click@2"});
    ExpectNear(PositionOf("Cursor"), {1, 1, 0});
    const Lines warnings = t.LogLines();
    // One line for each of the three components, although several frames have run. The DragAndDrop
    // is authored as already dragging, so it tries to follow without a press on it.
    ASSERT_EQ(warnings.size(), 3u);
    for (const std::string& line : warnings)
        EXPECT_EQ(line, "'/Cursor': no main camera, so the pointer is not followed");
}

}  // namespace
}  // namespace test
