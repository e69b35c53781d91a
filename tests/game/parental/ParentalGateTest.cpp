/*
 * Plays a parental gate inside a scene built from JSON, where three shapes stand apart and a
 * contact between two of them decides whether a waiting action runs. The fixture loads the scene
 * and steps once, which leaves the gate hidden. A test then shows the gate with a known option,
 * gives it an action, moves one shape onto another and steps the world so the contact is found.
 * Results are read from a run counter, the event log, the two texts and the addresses the device
 * service has recorded. A rating button in the same scene takes the longer way, asking for the
 * gate and opening a store address once it is passed.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/menus/RateUs.h"
#include "game/menus/StoreListing.h"
#include "game/parental/ParentalCollissionObject.h"
#include "game/parental/SetupParental.h"
#include "game/parental/SetupParentalListener.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Tumbalo::NewClass::Game;
using Tumbalo::NewClass::Language;
using Tumbalo::NewClass::RateUs;
using Tumbalo::NewClass::StoreListing;

// The text goes into the JSON unescaped, so a line break has to arrive as backslash and n, written
// \\n in the C++ literals; the JSON reader turns it into a real break, which is what the tests
// compare with.
std::string Title(const std::string& text) {
    return R"({ "type": "Tumbalo::NewClass::TitleData", "text": ")" + text + R"(" })";
}
// The position in the array is the option number: a is for option 0 (circle and square), b for
// option 1 (circle and triangle), c for option 2 (square and triangle).
std::string Titles(const std::string& a, const std::string& b, const std::string& c) {
    return R"({ "type": "Tumbalo::NewClass::TitleDataArray", "titles": [)" + Title(a) + ", " +
           Title(b) + ", " + Title(c) + "] }";
}

// The gate with its three shapes apart (world units, unit circles), a rating button that shows
// it, and a log of what the gate runs and raises.
const std::string kScene =
    R"({ "objects": [
    { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
    { "name": "Game", "components": [ { "type": "Tumbalo::NewClass::Game",
        "gameData": { "type": "Tumbalo::NewClass::GameData", "languageIndex": "Spanish" } } ] },
    { "name": "Gate", "id": "gate", "components": [ { "type": "SetupParental",
        "parentalCollissionObjects": ["Circle", "Triangle", "Square"],
        "forParentText": "Caption", "optionText": "Instruction",
        "forParentArrays": [)" +
    Title("Solo adultos") + ", " + Title("Grown-ups only") + R"(],
        "titleDataArrays": [)" +
    Titles("círculo\\ncuadrado", "círculo\\ntriángulo", "cuadrado\\ntriángulo") + ", " +
    Titles("circle\\nsquare", "circle\\ntriangle", "square\\ntriangle") +
    R"(],
        "closeEvent": [ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": ["close"] },
                        { "target": "#gate", "call": "SetActive", "args": [false] } ] } ],
      "children": [
        { "name": "Caption", "rect": {}, "components": [ { "type": "engine::Text" } ] },
        { "name": "Instruction", "rect": {}, "components": [ { "type": "engine::Text" } ] },
        { "name": "Circle", "transform": { "position": [-5, 0, 0] }, "components": [
            { "type": "engine::CircleCollider2D", "isTrigger": true, "radius": 1 },
            { "type": "ParentalCollissionObject", "objectType": "Circle" } ] },
        { "name": "Triangle", "transform": { "position": [0, -5, 0] }, "components": [
            { "type": "engine::CircleCollider2D", "isTrigger": true, "radius": 1 },
            { "type": "ParentalCollissionObject", "objectType": "Triangle" } ] },
        { "name": "Square", "transform": { "position": [5, 0, 0] }, "components": [
            { "type": "engine::CircleCollider2D", "isTrigger": true, "radius": 1 },
            { "type": "ParentalCollissionObject", "objectType": "Square" } ] } ] },
    { "name": "Rate", "id": "rate", "components": [ { "type": "SetupParentalListener" },
        { "type": "Tumbalo::NewClass::RateUs", "callParental": [
            { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": ["gate asked"] },
            { "target": "#rate", "component": "SetupParentalListener", "call": "Show" } ] } ] },
    { "name": "Other", "components": [ { "type": "engine::CircleCollider2D", "radius": 1 } ] } ] })";

// Holds one world per test, and the counter that the installed action raises.
class ParentalGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene names Test::EventLog, so the type has to be registered before the load.
        RegisterEventsTestTypes();
        t.LoadScene(kScene);
        // A mistake in the scene text stops the test here instead of surfacing later as a puzzling
        // failure.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
    }

    SetupParental& Gate() { return *t.Find("Gate").GetComponent<SetupParental>(); }
    RateUs& Rate() { return *t.Find("Rate").GetComponent<RateUs>(); }
    engine::SceneObject& Shape(ObjectType type) {
        // Indexed by the enum's value, so the names must stay in the order Circle, Triangle,
        // Square.
        static const char* kNames[] = {"Circle", "Triangle", "Square"};
        return t.Find(kNames[static_cast<int>(type)]);
    }
    std::string Text(const char* name) {
        return t.Find(name).GetComponent<engine::Text>()->GetText();
    }
    // Reading empties the log, so each call returns just what was raised since the one before.
    Lines Logged() {
        auto& log = *t.Find("Log").GetComponent<EventLog>();
        Lines lines;
        // Keeps the part before the first '@'; a line without one is kept whole, because find then
        // returns npos.
        for (const std::string& l : log.lines)
            lines.push_back(l.substr(0, l.find('@')));
        log.lines.clear();
        return lines;
    }
    // Shows the gate with the given option drawn.
    void ShowWith(int option) {
        // The gate draws its own option when shown, so the test looks for a seed whose first draw
        // from Range(0, 3) is the wanted one. The option must be one the draw can give, 0 to 2, or
        // the search has no end.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::SetSeed(seed);
            if (engine::Random::Range(0, 3) != option) continue;
            // The trial draw used up the first number. Seeding again rewinds the generator, so the
            // gate's draw repeats it.
            engine::Random::SetSeed(seed);
            break;
        }
        t.Find("Gate").SetActive(true);
        // Fails if the gate's first draw on showing stops being the one tried above.
        ASSERT_EQ(Gate().options, option);
    }
    // Drags one shape onto another and lets the contact be found.
    void Join(ObjectType dragged, ObjectType onto) {
        // Both centres coincide afterwards. Before that the shapes cannot touch: circle and
        // triangle are about 7.1 apart, circle and square 10, and radii of 1 meet at 2.
        Shape(dragged).GetTransform().SetPosition(Shape(onto).GetTransform().Position());
        t.Step();
    }
    void InstallAction() {
        // Starting from an empty event keeps a second call from leaving two listeners, which would
        // count one pass twice.
        Gate().SetTriggerEvent({});
        Gate().TriggerEvent().AddListener([this] { ++actionRuns; });
    }

    TestWorld t;
    int actionRuns = 0;
};

TEST_F(ParentalGateTest, TheGateHidesItselfWhenCreatedAndIsTheInstance) {
    EXPECT_FALSE(t.Find("Gate").ActiveSelf());
    EXPECT_EQ(SetupParental::instance.Get(), &Gate());
}

struct Pair {
    ObjectType dragged, onto;
};

// Every option against every pair: only the named pair runs the action; every contact closes.
TEST_F(ParentalGateTest, OnlyTheNamedPairRunsTheWaitingActionAndEveryContactClosesTheGate) {
    // Row p is the pair that option p names. Row 1 drags the triangle onto the circle, the reverse
    // of the order in its instruction, so the direction of the drag must not matter.
    const Pair pairs[] = {{ObjectType::Circle, ObjectType::Square},
                          {ObjectType::Triangle, ObjectType::Circle},
                          {ObjectType::Square, ObjectType::Triangle}};
    for (int option = 0; option < 3; ++option) {
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE("option " + std::to_string(option) + ", pair " + std::to_string(p));
            ShowWith(option);
            // Installed anew each round, because the contact of the round before emptied the
            // event.
            InstallAction();
            actionRuns = 0;
            Join(pairs[p].dragged, pairs[p].onto);
            // With option 1, for example, row 1 gives one run and rows 0 and 2 give none.
            EXPECT_EQ(actionRuns, option == p ? 1 : 0);
            EXPECT_TRUE(Gate().TriggerEvent().IsEmpty());
            EXPECT_FALSE(t.Find("Gate").ActiveSelf());
            // Also drains the log, so the next round sees just its own line.
            EXPECT_EQ(Logged(), Lines{"close"});
        }
    }
}

TEST_F(ParentalGateTest, EachShowingDrawsAFreshOptionWithItsFlagsAndItsInstruction) {
    const char* spanish[] = {"círculo\ncuadrado", "círculo\ntriángulo", "cuadrado\ntriángulo"};
    const char* english[] = {"circle\nsquare", "circle\ntriangle", "square\ntriangle"};
    std::set<int> drawn;
    // Odd showings are English and even ones Spanish. Thirty are plenty for the check on drawn
    // below: with even odds the chance of missing one of three options is about 1 in 64,000.
    for (int showing = 0; showing < 30; ++showing) {
        const bool inEnglish = showing % 2 == 1;
        Game::SetLanguageIndex(inEnglish ? Language::English : Language::Spanish);
        t.Find("Gate").SetActive(true);
        const int option = Gate().options;
        drawn.insert(option);
        // Each option leaves out one shape: 0 the triangle, 1 the square, 2 the circle.
        EXPECT_EQ(Gate().circleJoin, option != 2);
        EXPECT_EQ(Gate().squareJoin, option != 1);
        EXPECT_EQ(Gate().triangleJoin, option != 0);
        EXPECT_EQ(Shape(ObjectType::Circle).GetComponent<ParentalCollissionObject>()->CanJoin(),
                  Gate().circleJoin);
        EXPECT_EQ(Shape(ObjectType::Square).GetComponent<ParentalCollissionObject>()->CanJoin(),
                  Gate().squareJoin);
        EXPECT_EQ(Shape(ObjectType::Triangle).GetComponent<ParentalCollissionObject>()->CanJoin(),
                  Gate().triangleJoin);
        EXPECT_EQ(Text("Instruction"), (inEnglish ? english : spanish)[option]);
        EXPECT_EQ(Text("Caption"), inEnglish ? "Grown-ups only" : "Solo adultos");
        t.Find("Gate").SetActive(false);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));

    // The language toggle reaches the gate while it shows.
    Game::SetLanguageIndex(Language::Spanish);
    ShowWith(1);
    Game::SetLanguageIndex(Language::English);
    // The option stays 1 through the change, so the English text expected is entry 1.
    t.Find("Rate").GetComponent<SetupParentalListener>()->ChangeLanguage();
    EXPECT_EQ(Text("Instruction"), "circle\ntriangle");
}

TEST_F(ParentalGateTest, AShapeMovedAwayIsBackAtItsStartWhenTheGateShowsAgain) {
    ShowWith(2);
    engine::Transform& circle = Shape(ObjectType::Circle).GetTransform();
    // Clear of the other two shapes, 8.2 from the triangle and 7.6 from the square, so the step
    // makes no contact that would close the gate.
    circle.SetPosition({-2, 3, 0});
    t.Step();
    t.Find("Gate").SetActive(false);
    t.Find("Gate").SetActive(true);
    EXPECT_EQ(circle.LocalPosition(), (engine::Vector3{-5, 0, 0}));
}

TEST_F(ParentalGateTest, APassedGateRunsNothingAgainUntilANewActionIsInstalled) {
    ShowWith(0);
    InstallAction();
    Join(ObjectType::Circle, ObjectType::Square);
    EXPECT_EQ(actionRuns, 1);
    // Shown without InstallAction: the right pair still closes the gate but has nothing left to
    // run. The circle can be dragged a second time because showing puts it back at its start.
    ShowWith(0);
    Join(ObjectType::Circle, ObjectType::Square);
    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(Logged(), (Lines{"close", "close"}));
}

TEST_F(ParentalGateTest, AGateClosedWithoutAContactForgetsTheWaitingAction) {
    ShowWith(0);
    InstallAction();
    // Raises closeEvent, which in this scene logs "close" and hides the gate. The action has to be
    // dropped here too, or the right pair below would run it for a later, unrelated showing.
    Gate().CallCloseEvent();  // the close button
    ShowWith(0);              // shown again by something that installs nothing
    Join(ObjectType::Circle, ObjectType::Square);
    EXPECT_EQ(actionRuns, 0);
}

TEST_F(ParentalGateTest, AContactWithAnythingButAShapeIsNotTheGatesBusiness) {
    ShowWith(0);
    InstallAction();
    // Other has a collider but no ParentalCollissionObject, so the overlap is real and still must
    // neither run the action nor close the gate.
    t.Find("Other").GetTransform().SetPosition(Shape(ObjectType::Circle).GetTransform().Position());
    t.Step();
    EXPECT_EQ(actionRuns, 0);
    EXPECT_TRUE(t.Find("Gate").ActiveSelf());
    EXPECT_FALSE(Gate().TriggerEvent().IsEmpty());
}

TEST_F(ParentalGateTest,
       ARatingRequestThatFailsOpensNothingAndTheNextPassedOneOpensTheListingOnce) {
    auto& device = t.world.GetService<engine::Device>();
    // Fixes the option drawn; the test reads it from the gate and does not depend on which one it
    // is.
    engine::Random::SetSeed(7);
    Rate().Action();
    EXPECT_EQ(Logged(), Lines{"gate asked"});
    ASSERT_TRUE(t.Find("Gate").ActiveSelf());
    // A wrong pair: onto the square, with the shape the option does not name with it.
    Join(Gate().options == 0 ? ObjectType::Triangle : ObjectType::Circle, ObjectType::Square);
    // Option 0 wants circle and square, so the triangle was used; options 1 and 2 both involve the
    // triangle, so circle onto square was wrong for them.
    EXPECT_EQ(device.OpenedUrls(), Lines{});

    // Asked twice before passing: still one waiting action, one address opened.
    Rate().Action();
    Rate().Action();
    // Indexed by option. The option is read after both requests, so it is the one in force when
    // the shapes meet.
    const Pair right[] = {{ObjectType::Circle, ObjectType::Square},
                          {ObjectType::Circle, ObjectType::Triangle},
                          {ObjectType::Square, ObjectType::Triangle}};
    Join(right[Gate().options].dragged, right[Gate().options].onto);
    EXPECT_EQ(device.OpenedUrls(), Lines{StoreListing::kBuiltInAddress});
    // The address that was opened is also left in the button's own field.
    EXPECT_EQ(Rate().androidRateURL, StoreListing::kBuiltInAddress);
    EXPECT_FALSE(t.Find("Gate").ActiveSelf());
}

TEST_F(ParentalGateTest, WithoutAGateTheRatingRequestOnlyAsksForIt) {
    // The log line still comes, since it is the first call in callParental; the Show that follows
    // finds no gate and must do nothing.
    t.world.Destroy(t.Find("Gate"));
    Rate().Action();
    EXPECT_EQ(Logged(), Lines{"gate asked"});
    EXPECT_TRUE(t.world.GetService<engine::Device>().OpenedUrls().empty());
}

TEST_F(ParentalGateTest, AGateMissingAnInstructionForTheLanguageKeepsItsTextAndSaysWhy) {
    // Keeps entry 0, Spanish, so that English, index 1, has no instructions. The captions live in
    // another array and still follow the language.
    Gate().titleDataArrays.resize(1);
    Game::SetLanguageIndex(Language::English);
    t.Find("Gate").SetActive(true);
    EXPECT_EQ(Text("Instruction"), "");
    EXPECT_EQ(Text("Caption"), "Grown-ups only");
    EXPECT_EQ(t.LogLines(), Lines{"SetupParental on '/Gate': titleDataArrays has no entry for "
                                  "language 1, so the instruction stays as it is"});
}

}  // namespace
}  // namespace test
