/*
 * Loads small JSON scenes and calls the operations of three components by name: one colours a
 * part, one fades a canvas group, one sets up a grid layout. The shared fixture adds an event log
 * object to each scene, and a scene that loads with diagnostics fails the test. The colour tests
 * read and empty that log to see which events ran and in what order, while the fade and grid tests
 * step frames and compare the component's values and the warnings logged. No frame passes unless a
 * test steps the world, so the point at which a test steps is part of what it checks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/animation/FadeOject.h"
#include "game/animation/FixGridLayout.h"
#include "game/animation/SetColor.h"
#include "game/events/CallbackSimple.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Color;
using Lines = std::vector<std::string>;
using Tumbalo::NewClass::SetColor;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite = Color::White();

// An event with one wired call, as JSON. It targets "#log", so it works only in scenes made by
// `Load`, which adds that object. The label is pasted in unescaped and must not hold quotes.
std::string Hit(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] } ])";
}

class AppearanceTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    // `objects` is pasted after the log object and a comma, so it must hold at least one object
    // and no leading comma. A failing ASSERT leaves only this helper; the test itself goes on.
    void Load(const std::string& objects) {
        t.LoadScene(R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] }, )" +
                    objects + " ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    // Empties the log as it reads it, so the next call returns only what was logged in between.
    Lines Take() { return std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}); }

    TestWorld t{{FixturesDir() / "game/animation/fixtures"}};
};

// ---- SetColor ---------------------------------------------------------------------------------

// A part on the shared red material that logs "<name> coloured" when coloured.
std::string Part(const std::string& name, bool withRenderer = true,
                 const std::string& fields = "") {
    // `fields` goes straight after the event's value, so it must start with a comma, as in `,
    // "lastColor": [0, 0, 1, 1]`.
    return R"({ "name": ")" + name + R"(", "components": [ )" +
           (withRenderer
                ? R"({ "type": "engine::SpriteRenderer", "sharedMaterial": "materials/red.json" }, )"
                : "") +
           R"({ "type": "Tumbalo::NewClass::SetColor", "SetColorEvent": )" +
           Hit(name + " coloured") + fields + " } ] }";
}

class SetColorTest : public AppearanceTest {
protected:
    SetColor& PartNamed(const std::string& name) { return *t.Find(name).GetComponent<SetColor>(); }
    // What the part's renderer draws with, besides its own colour.
    Color Shown(const std::string& name) {
        // This differs from `MaterialColor()`, which gives the shared material's colour even while
        // the part is blank.
        return t.Find(name).GetComponent<engine::SpriteRenderer>()->EffectiveMaterialColor();
    }
    void Colour(const std::string& name) {
        // True says that the operation could be called, not that the part took a colour: a call on
        // a blocked part passes too.
        ASSERT_TRUE(CallOperation(PartNamed(name), "CallSetColorEvent"));
    }
};

TEST_F(SetColorTest, APartIsBlankUntilColouredThenShowsItsMaterialColourOnceUntilReset) {
    Load(Part("Part"));
    SetColor& part = PartNamed("Part");
    EXPECT_EQ(Shown("Part"), kWhite);
    // The part has already taken red from its material, though it shows white and no frame has
    // run.
    EXPECT_EQ(part.LastColor(), kRed);
    EXPECT_TRUE(part.CanCallEvent());

    // Adds the part's own colouring to its event; without this the next call would only log.
    ASSERT_TRUE(CallOperation(part, "AsignEvent"));
    Colour("Part");
    EXPECT_EQ(Take(), Lines{"Part coloured@0"});
    EXPECT_EQ(Shown("Part"), kRed);
    EXPECT_FALSE(part.CanCallEvent());
    // The part is blocked since the first colouring, so the event is not raised and nothing is
    // logged.
    Colour("Part");
    EXPECT_EQ(Take(), Lines{});

    ASSERT_TRUE(CallOperation(part, "ResetSetColor"));
    EXPECT_EQ(Shown("Part"), kWhite);
    EXPECT_TRUE(part.CanCallEvent());
    // No second `AsignEvent` is needed, because a reset keeps the wiring.
    Colour("Part");
    EXPECT_EQ(Take(), Lines{"Part coloured@0"});
    EXPECT_EQ(Shown("Part"), kRed);
}

TEST_F(SetColorTest, PartsSharingOneMaterialAreColouredApartAndTheMaterialStaysAsItIs) {
    Load(Part("Left") + ", " + Part("Right"));
    ASSERT_TRUE(CallOperation(PartNamed("Left"), "AsignEvent"));
    ASSERT_TRUE(CallOperation(PartNamed("Right"), "AsignEvent"));
    Colour("Left");
    EXPECT_EQ(Shown("Left"), kRed);
    EXPECT_EQ(Shown("Right"), kWhite);
    // Right is blank while its material is still red, so the blank does not come from a change to
    // the material both parts use.
    EXPECT_EQ(t.Find("Right").GetComponent<engine::SpriteRenderer>()->MaterialColor(), kRed);
    // A reset reads the material, not the colour the part shows.
    ASSERT_TRUE(CallOperation(PartNamed("Left"), "ResetSetColor"));
    EXPECT_EQ(PartNamed("Left").LastColor(), kRed);
}

TEST_F(SetColorTest, APartWithoutARendererKeepsItsColourAndOnlyRaisesAndBlocks) {
    // With no renderer there is no material to read, so the authored blue must survive both calls.
    Load(Part("Bare", false, R"(, "lastColor": [0, 0, 1, 1])"));
    SetColor& part = PartNamed("Bare");
    ASSERT_TRUE(CallOperation(part, "AsignEvent"));
    Colour("Bare");
    Colour("Bare");
    // Two calls, one line: the first blocks the second even without a renderer.
    EXPECT_EQ(Take(), Lines{"Bare coloured@0"});
    EXPECT_EQ(part.LastColor(), (Color{0, 0, 1, 1}));
    EXPECT_FALSE(part.CanCallEvent());
}

TEST_F(SetColorTest, AddedEventsRunInTheOrderAddedAndEveryWiringAddsAgain) {
    Load(Part("Part") + R"(, { "name": "Relay", "components": [
        { "type": "Tumbalo::NewClass::CallbackSimple", "Event": )" +
         Hit("relayed") + " } ] }");
    SetColor& part = PartNamed("Part");
    const auto& relay = t.Find("Relay").GetComponent<Tumbalo::NewClass::CallbackSimple>()->Event;
    // Adding the same event twice is not merged, so "relayed" is expected twice, after the part's
    // own authored call.
    part.AddNewEvent(relay);
    part.AddNewEvent(relay);
    // Green replaces the red taken from the material, so the colour shown at the end tells which
    // of the two was used.
    part.SetLastColorValue(Color{0, 1, 0, 1});
    // Unwired by AsignEvent, colouring only raises: the part stays blank and colourable.
    Colour("Part");
    EXPECT_EQ(Take(), (Lines{"Part coloured@0", "relayed@0", "relayed@0"}));
    EXPECT_EQ(Shown("Part"), kWhite);
    EXPECT_TRUE(part.CanCallEvent());
    ASSERT_TRUE(CallOperation(part, "AsignEvent"));
    Colour("Part");
    // The lines are the same as before wiring: the colouring that `AsignEvent` adds logs nothing
    // of its own.
    EXPECT_EQ(Take(), (Lines{"Part coloured@0", "relayed@0", "relayed@0"}));
    EXPECT_EQ(Shown("Part"), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(part.CanCallEvent());
}

// ---- FadeOject -------------------------------------------------------------------------------

struct FadeCase {
    const char* name;
    // At 60 frames a second, 60 frames are 1 s, inside the 2 s delay, and 135 frames are 2.25 s,
    // halfway through the 0.5 s fade.
    int deactivateAfter;  // frames after FadeAfterTime(0, 0.5, 2)
    // 1 when the fade never began, 0 when it reached its target.
    float alphaAtTheEnd;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of raw bytes.
void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << c.name;
}

class Fade : public AppearanceTest, public ::testing::WithParamInterface<FadeCase> {};

// The fader's own object is deactivated; the group it fades is another object.
TEST_P(Fade, AWaitingFadeEndsWithItsObjectButAStartedOneRunsToItsEnd) {
    Load(R"({ "name": "Group", "id": "group", "components": [ { "type": "engine::CanvasGroup" } ] },
      { "name": "Fader", "components": [
        { "type": "Tumbalo::NewClass::FadeOject", "canvasGroup": "#group" } ] })");
    t.Step();
    ASSERT_TRUE(CallOperation(*t.Find("Fader").GetComponent<Tumbalo::NewClass::FadeOject>(),
                              "FadeAfterTime", {0.0f, 0.5f, 2.0f}));
    t.Step(GetParam().deactivateAfter);
    t.Find("Fader").SetActive(false);
    // 300 frames are 5 s, well past the 2.5 s that delay and fade take together, so the alpha read
    // next is final.
    t.Step(300);
    EXPECT_EQ(t.Find("Group").GetComponent<engine::CanvasGroup>()->Alpha(),
              GetParam().alphaAtTheEnd);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Deactivations, Fade,
                         ::testing::Values(FadeCase{"DuringTheDelay", 60, 1.0f},
                                           FadeCase{"DuringTheFade", 135, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppearanceTest, AFadeReachesItsValueAfterItsTimeExactly) {
    Load(R"({ "name": "Group", "id": "group", "components": [ { "type": "engine::CanvasGroup" } ] },
      { "name": "Fader", "components": [
        { "type": "Tumbalo::NewClass::FadeOject", "canvasGroup": "#group" } ] },
      { "name": "Unset", "components": [ { "type": "Tumbalo::NewClass::FadeOject" } ] })");
    t.Step();
    const auto& group = *t.Find("Group").GetComponent<engine::CanvasGroup>();
    // The arguments are the target alpha, the fade's length and the delay: 1 s is 60 frames of
    // waiting, then 0.5 s is 30 frames of fading.
    ASSERT_TRUE(CallOperation(*t.Find("Fader").GetComponent<Tumbalo::NewClass::FadeOject>(),
                              "FadeAfterTime", {0.25f, 0.5f, 1.0f}));
    t.Step(60);
    EXPECT_EQ(group.Alpha(), 1.0f);
    // Frame 89 of 90 must still be above the target, so a fade that ends one frame early fails
    // here.
    t.Step(29);
    EXPECT_GT(group.Alpha(), 0.25f);
    t.Step();
    // The comparison is exact: the last frame has to land on 0.25 itself, not on a value close to
    // it.
    EXPECT_EQ(group.Alpha(), 0.25f);
    // The call itself succeeds without a group; only the warning shows that it had no effect.
    ASSERT_TRUE(CallOperation(*t.Find("Unset").GetComponent<Tumbalo::NewClass::FadeOject>(), "Fade",
                              {0.0f, 0.5f}));
    EXPECT_EQ(t.LogLines(), Lines{"FadeOject '/Unset': no canvasGroup to fade; nothing changes"});
}

// ---- FixGridLayout ----------------------------------------------------------------------------

constexpr const char* kGrids = R"(
  { "name": "Grid", "rect": { "anchored": [30, 40], "size": [400, 300] }, "components": [
      { "type": "engine::GridLayoutGroup", "cellSize": [100, 100], "spacing": [5, 5] },
      { "type": "Tumbalo::NewClass::FixGridLayout" } ] },
  { "name": "Reference", "rect": { "anchored": [-200, 120], "size": [400, 300] },
    "components": [
      { "type": "engine::GridLayoutGroup", "cellSize": [180, 160], "spacing": [24, 30] } ] },
  { "name": "NoGrid", "rect": {}, "components": [ { "type": "Tumbalo::NewClass::FixGridLayout" } ] }
)";

class FixGridLayoutTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        Load(kGrids);
    }
    Tumbalo::NewClass::FixGridLayout& Fix(const std::string& name = "Grid") {
        return *t.Find(name).GetComponent<Tumbalo::NewClass::FixGridLayout>();
    }
    engine::GridLayoutGroup& Grid(const std::string& name = "Grid") {
        return *t.Find(name).GetComponent<engine::GridLayoutGroup>();
    }
    engine::RectTransform& Rect() { return *t.Find("Grid").GetRectTransform(); }
};

TEST_F(FixGridLayoutTest, SetGridLayoutValuesSizesTheGridPlacesItsRectangleAndLogs) {
    // The component takes its grid before the first frame, so a call made without this step would
    // change nothing.
    t.Step();
    // Gives z a value other than 0, so the check below proves that the position's third number is
    // written too. x and y stay as authored.
    t.Find("Grid").GetTransform().SetLocalPosition({30, 40, 7});
    ASSERT_TRUE(CallOperation(
        Fix(), "SetGridLayoutValues",
        {engine::Vector2{120, 90}, engine::Vector2{10, 20}, engine::Vector3{0, -100, 0}}));
    EXPECT_EQ(Grid().CellSize(), (engine::Vector2{120, 90}));
    EXPECT_EQ(Grid().Spacing(), (engine::Vector2{10, 20}));
    EXPECT_EQ(Rect().AnchoredPosition(), (engine::Vector2{0, -100}));
    EXPECT_EQ(Rect().LocalPosition().z, 0.0f);
    EXPECT_EQ(t.LogLines(), Lines{"SetGrid"});
}

TEST_F(FixGridLayoutTest, SetGridLayoutCopiesTheReferenceGridAndMovesToIt) {
    t.Step();
    ASSERT_TRUE(CallOperation(Fix(), "SetGridLayout", {engine::ObjectValue(&Grid("Reference"))}));
    EXPECT_EQ(Grid().CellSize(), (engine::Vector2{180, 160}));
    EXPECT_EQ(Grid().Spacing(), (engine::Vector2{24, 30}));
    // Compares world positions: the grid starts at (30, 40) and has to end where the reference is,
    // at (-200, 120).
    EXPECT_EQ(t.Find("Grid").GetTransform().Position(),
              t.Find("Reference").GetTransform().Position());
}

TEST_F(FixGridLayoutTest, WithoutItsGridNothingChangesAndAWarningSaysWhy) {
    // Before the first frame the grid has not been taken yet.
    ASSERT_TRUE(CallOperation(Fix(), "SetGridLayout", {engine::ObjectValue(&Grid("Reference"))}));
    t.Step();
    ASSERT_TRUE(
        CallOperation(Fix("NoGrid"), "SetGridLayoutValues",
                      {engine::Vector2{1, 1}, engine::Vector2{1, 1}, engine::Vector3{1, 1, 1}}));
    // An empty value stands for no reference. The step above has let this component take its grid,
    // so the missing reference is the only reason left to refuse.
    ASSERT_TRUE(CallOperation(Fix(), "SetGridLayout", {engine::Value{}}));
    EXPECT_EQ(Grid().CellSize(), (engine::Vector2{100, 100}));
    // The order matters: "SetGrid" comes before the NoGrid warning because `SetGridLayoutValues`
    // logs it even when there is no grid to change.
    EXPECT_EQ(t.LogLines(),
              (Lines{"FixGridLayout '/Grid': SetGridLayout needs the grid layout of this object, "
                     "taken before the first frame; nothing changed",
                     "SetGrid",
                     "FixGridLayout '/NoGrid': SetGridLayoutValues needs the grid layout of this "
                     "object, taken before the first frame; nothing changed",
                     "FixGridLayout '/Grid': SetGridLayout without a reference grid; nothing "
                     "changed"}));
}

}  // namespace
}  // namespace test
