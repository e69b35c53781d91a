/*
 * Tests the learning screen's manager in scenes generated as JSON. LearnScene holds the few values
 * a test wants to vary, Json() turns them into a whole scene, and Load() puts it into the world
 * and clears the journal. A test then calls manager methods by name through Call() and checks
 * button colours, tile words, scales, journal lines and diagnostics. Load() or t.LoadScene() has
 * to come first, because the helpers find objects by the names Json() wrote. Words are read after
 * stepping some frames, since a by-frame filler does its work over time.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/learn/ButtonOption.h"
#include "game/learn/LearnManager.h"
#include "game/learn/LearnManagerListener.h"
#include "game/localization/LanguageController.h"
#include "game/localization/TranslateMeSceneObjectDataArray.h"
#include "game/localization/TranslateMeSceneObjectDataArrayofArray.h"
#include "game/practice/SceneObject.h"
#include "tests/game/learn/LearnFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestTypes.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
namespace nc = Tumbalo::NewClass;
using nc::Learn::ButtonOption;
using nc::Learn::LearnManager;

// These three colours repeat the hex values that Json() writes for the manager and for the
// buttons' highlight, so a change in one place needs the same change in the other.
const Color kSelected{1, 0, 0, 1};
const Color kUnselected{0, 0, 1, 1};
const Color kHighlighted{0, 1, 0, 1};

// ByFrame gives the option a TranslateMeSceneObjectDataArray, AllAtOnce a
// TranslateMeSceneObjectDataArrayofArray, Both one of each, and None leaves the button without
// content.
enum class Fillers { ByFrame, AllAtOnce, Both, None };

// One option button: its word, how many things it has in each language and which fillers
// carry them. The all-at-once filler's words are "<word>*-<lang>-<k>".
struct Option {
    // The word is also the tag of the button's probe and the key of its content, so "rojo" leads
    // to "rojo.Say(option)" and to "rojo-es-0".
    std::string word;
    int es = 2;
    int en = 2;
    Fillers fillers = Fillers::ByFrame;
    bool listed = true;    // in the manager's unselectedButtons
    int arrayThings = -1;  // the all-at-once filler's things in each language; -1: es and en
};

struct LearnScene {
    int tiles = 3;
    // An option's position gives its object names, such as "Option1" and "Filler1" for azul. The
    // counts differ on purpose: azul has 3 things in Spanish and 1 in English, so a language
    // switch rewrites fewer tiles than the first load did.
    std::vector<Option> options = {{"rojo"}, {"azul", 3, 1}, {"verde", 1, 1}};
    int animators = -1;   // entries of sceneObjectsScaleAnimations; -1: one per tile
    int sizes = 0;        // entries of sizeData: entry k scales to (k+1)/10
    std::string manager;  // more fields of the manager, each preceded by a comma

    // Objects are appended to one string that already starts with an item, so each later piece can
    // begin with a comma. The option loop also gathers two reference lists, which the Manager and
    // Language objects at the end need; that is why those two are written last.
    std::string Json() const {
        std::string objects = GameObject("Spanish");
        for (int i = 0; i < tiles; ++i)
            objects += ", " + TileJson(i);
        // The reference sizes: scale, vertical position and rectangle size.
        objects += R"(,
          { "name": "Small", "id": "small", "rect": { "anchored": [0, -30], "size": [100, 90] },
            "transform": { "scale": [0.5, 0.5, 1] } },
          { "name": "Normal", "id": "normal", "rect": { "anchored": [0, 0], "size": [200, 180] } },
          { "name": "Big", "id": "big", "rect": { "anchored": [0, 40], "size": [300, 270] },
            "transform": { "scale": [1.5, 1.5, 1] } },
          { "name": "Scroll", "id": "scroll", "rect": {} },
          { "name": "Grid", "id": "grid", "components": [
              { "type": "Test::Probe", "tag": "grid" },
              { "type": "Tumbalo::NewClass::CallbackNameList", "Events": [)";
        // One event for each name from "-1" to "9", each saying its own name on the grid's probe.
        // The journal line "grid.Say(5)" thus shows which event the manager raised. The loop
        // starts at -1, so that is the item without a leading comma.
        for (int n = -1; n <= 9; ++n)
            objects += std::string(n > -1 ? ", " : "") + R"({ "nameEvent": ")" + std::to_string(n) +
                       R"(", "Event": [ { "target": "#grid", "component": "Test::Probe",
                           "call": "Say", "args": [")" +
                       std::to_string(n) + R"("] } ] })";
        objects += " ] } ] }";

        // References to the options that go into unselectedButtons, and to the fillers that the
        // LanguageController is given.
        std::string listed, fillers;
        for (std::size_t k = 0; k < options.size(); ++k) {
            const Option& o = options[k];
            const std::string n = std::to_string(k);
            // Both sets the two flags together and None sets neither; then the button gets no
            // filler field and its children array stays empty.
            const bool byFrame = o.fillers == Fillers::ByFrame || o.fillers == Fillers::Both;
            const bool allAtOnce = o.fillers == Fillers::AllAtOnce || o.fillers == Fillers::Both;
            objects += R"(, { "name": "Option)" + n + R"(", "id": "option)" + n +
                       R"(", "rect": {}, "components": [
                { "type": "engine::Image" },
                { "type": "engine::Button", "colors": { "highlightedColor": "#00FF00" } },
                { "type": "Test::Probe", "tag": ")" +
                       o.word + R"(" },
                { "type": "Tumbalo::NewClass::Learn::ButtonOption", "word": ")" +
                       o.word + R"(", "button": "#option)" + n + "\"" +
                       (byFrame ? R"(, "translateMe": "#filler)" + n + "\"" : "") +
                       (allAtOnce ? R"(, "translateMeArray": "#array)" + n + "\"" : "") +
                       R"(, "optionEvent": [ { "target": "#option)" + n +
                       R"(", "component": "Test::Probe", "call": "Say", "args": ["option"] } ] } ],
              "children": [)";
            std::string children;
            if (byFrame) {
                // The filler of each option targets all the tiles of the scene, so the options
                // share them and a newly loaded one writes over the words of the last.
                children += R"({ "name": "Filler)" + n + R"(", "id": "filler)" + n +
                            R"(", "components": [
                    { "type": "Tumbalo::NewClass::TranslateMeSceneObjectDataArray",
                      "sceneObjects": [)" +
                            Refs("tile", tiles) + R"(], "sceneObjectDataArrays": )" +
                            InlineContent(o.word, o.es, o.en) + " } ] }";
                // Registering the filler as a nonPersistentElement is what ties it to the language
                // controller that SwitchLanguage() uses.
                fillers += (fillers.empty() ? "\"#filler" : ", \"#filler") + n + "\"";
            }
            if (allAtOnce) {
                // The comma is needed only when the by-frame filler was written before this one.
                // The "*" added to the key marks the words of this filler, so a test with both can
                // see which of them wrote a tile.
                children += std::string(children.empty() ? "" : ", ") + R"({ "name": "Array)" + n +
                            R"(", "id": "array)" + n + R"(", "components": [
                    { "type": "Tumbalo::NewClass::TranslateMeSceneObjectDataArrayofArray",
                      "sceneObjects": [)" +
                            Refs("tile", tiles) + R"(], "sceneObjectDataArrays": )" +
                            InlineContent(o.word + "*", o.arrayThings < 0 ? o.es : o.arrayThings,
                                          o.arrayThings < 0 ? o.en : o.arrayThings) +
                            " } ] }";
                fillers += (fillers.empty() ? "\"#array" : ", \"#array") + n + "\"";
            }
            objects += children + " ] }";
            // An unlisted option stays in the scene but takes no place in the list. With option 1
            // unlisted the list is "#option0", "#option2", so list index 1 then means Option2.
            if (o.listed) listed += (listed.empty() ? "\"#option" : ", \"#option") + n + "\"";
        }

        std::string sizeData;
        for (int k = 0; k < sizes; ++k) {
            // Dividing by 10.0 keeps the fraction: k = 0 gives "0.100000" and k = 4 gives
            // "0.500000". Entry n - 1 therefore holds the scale n / 10 that the numbers tests
            // expect.
            const std::string v = std::to_string((k + 1) / 10.0);
            sizeData += std::string(k ? ", " : "") +
                        R"({ "type": "Tumbalo::NewClass::Vector3Data", "sizeValue": [)" + v + ", " +
                        v + ", 1] }";
        }
        // The manager has a probe of its own, so its layout event shows up as
        // "manager.Say(origin)". The animators refer to the tiles by the same ids; with 3 tiles
        // and animators = 2, Tile2 has no entry. The extra manager fields are pasted after the
        // last field, hence their leading comma.
        objects += R"(,
          { "name": "Manager", "id": "manager", "components": [
              { "type": "Test::Probe", "tag": "manager" },
              { "type": "Tumbalo::NewClass::Learn::LearnManager",
                "unselectedButtons": [)" +
                   listed + R"(], "sceneObjects": [)" + Refs("tile", tiles) +
                   R"(], "sceneObjectsScaleAnimations": [)" +
                   Refs("tile", animators < 0 ? tiles : animators) + R"(],
                "colorSelected": "#FF0000", "colorUnSelected": "#0000FF",
                "smallSize": "#small", "normalSize": "#normal", "bigSize": "#big",
                "objectScroll": "#scroll", "gridLayout": "#grid", "sizeData": [)" +
                   sizeData + R"(],
                "horizontalLayoutToOriginEvent": [ { "target": "#manager",
                    "component": "Test::Probe", "call": "Say", "args": ["origin"] } ])" +
                   manager + R"( } ] },
          { "name": "Listener", "id": "listener", "components": [
              { "type": "Tumbalo::NewClass::Learn::LearnManagerListener" } ] },
          { "name": "Language", "components": [
              { "type": "Tumbalo::NewClass::LanguageController", "nonPersistentElements": [)" +
                   fillers + "] } ] }";
        return R"({ "objects": [ )" + objects + " ] }";
    }
};

// GoogleTest builds a new fixture for each test and for each parameter value, so the world and the
// tile count never carry over from one to the next.
class LearnManagerTest : public ::testing::Test {
protected:
    // The helper returns void because the ASSERT macros require it.
    void Load(const LearnScene& scene) {
        tiles = scene.tiles;
        t.LoadScene(scene.Json());
        // Starting without diagnostics lets a test blame each later one on its own calls. A scene
        // that is meant to complain while loading has to use t.LoadScene() directly.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
        // Drops what the probes said during loading and the first frame, so Said() lists only what
        // the test itself caused.
        Journal().clear();
    }
    // Looks the manager up again on each call. The lookup by name also finds objects that are
    // switched off, which the tests for leaving and coming back depend on.
    LearnManager& Manager() { return *t.Find("Manager").GetComponent<LearnManager>(); }
    engine::Value Object(const std::string& name) { return engine::ObjectValue(&t.Find(name)); }
    // Only starts the loading for a by-frame filler. Step the world before reading Words(); the
    // tests here step at least as many frames as there are tiles.
    void Choose(int option) {
        ASSERT_TRUE(Call(Manager(), "SelectedOption", {Object("Option" + std::to_string(option))}));
    }
    const engine::ColorBlock& Colors(int option) {
        return t.Find("Option" + std::to_string(option)).GetComponent<engine::Button>()->Colors();
    }
    // Needs an option with a by-frame filler, because no "Filler<k>" object exists for the other
    // kinds.
    bool FillerSelected(int option) {
        return t.Find("Filler" + std::to_string(option))
            .GetComponent<nc::TranslateMeSceneObjectDataArray>()
            ->Selected();
    }
    // Uses the tile count kept by Load(); after a bare t.LoadScene() that count is still 0 and the
    // list comes back empty.
    Lines Words() { return TileWords(t, tiles); }
    Vector3 Scale(const std::string& name) { return t.Find(name).GetTransform().LocalScale(); }
    Color WordColour(int tile) {
        return t.Find("Word" + std::to_string(tile)).GetComponent<engine::Text>()->Color();
    }
    void SwitchLanguage(nc::Language language) {
        // ChangeLanguage() takes no argument, so the new index has to be in place before the call.
        nc::Game::SetLanguageIndex(language);
        nc::LanguageController::instance->ChangeLanguage();
    }

    TestWorld t;
    int tiles = 0;
};

// ---- Choosing an option -------------------------------------------------------------------

class ChosenButton : public LearnManagerTest, public ::testing::WithParamInterface<bool> {};

// Runs twice on Option1. When it is not listed, unselectedButtons holds only options 0 and 2, yet
// the chosen button must still be marked and loaded.
TEST_P(ChosenButton, IsMarkedAloneAndLoadsItsContentWhetherOrNotItIsListed) {
    LearnScene scene;
    scene.options[1].listed = GetParam();
    Load(scene);
    Choose(1);
    t.Step(3);
    // A fresh scene is in Spanish, where azul has 3 things, one for each of the 3 tiles.
    EXPECT_EQ(Words(), (Lines{"azul-es-0", "azul-es-1", "azul-es-2"}));
    // Only the normal and pressed colours change; the rest of the block stays as authored.
    EXPECT_EQ(Colors(1).normalColor, kSelected);
    EXPECT_EQ(Colors(1).pressedColor, kSelected);
    EXPECT_EQ(Colors(1).highlightedColor, kHighlighted);
    // Options 0 and 2 are listed in both runs, so they must take the unselected colours either
    // way.
    for (int other : {0, 2}) {
        EXPECT_EQ(Colors(other).normalColor, kUnselected) << other;
        EXPECT_EQ(Colors(other).pressedColor, kUnselected) << other;
        EXPECT_EQ(Colors(other).highlightedColor, kHighlighted) << other;
        EXPECT_FALSE(FillerSelected(other)) << other;
    }
    EXPECT_TRUE(FillerSelected(1));
    // Whole colour blocks are compared here, so the manager's copies must also agree in the
    // colours that choosing leaves alone.
    EXPECT_EQ(Manager().selectedButtonColor, Colors(1));
    EXPECT_EQ(Manager().unSelectedButtonColor, Colors(2));
    EXPECT_EQ(Manager().selectedButton.Get(), t.Find("Option1").GetComponent<ButtonOption>());
    EXPECT_EQ(Said(), Lines{});  // choosing does not raise the option's event
}

INSTANTIATE_TEST_SUITE_P(LearnManager, ChosenButton, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Listed" : "NotListed"; });

TEST_F(LearnManagerTest, ChoosingTheSameOptionAgainReloadsItAndKeepsItSelected) {
    Load({});
    Choose(0);
    t.Step(3);
    Choose(2);
    t.Step(3);
    // Spoils the label first. Without this the word from the earlier choice would still be there,
    // and the test would pass even if the second choice loaded nothing.
    t.Find("Word0").GetComponent<engine::Text>()->SetText("scribbled");
    Choose(2);
    t.Step(3);
    EXPECT_EQ(Words()[0], "verde-es-0");
    EXPECT_TRUE(FillerSelected(2));
    EXPECT_FALSE(FillerSelected(0));
    EXPECT_EQ(Colors(2).normalColor, kSelected);
    EXPECT_EQ(Colors(0).normalColor, kUnselected);
}

TEST_F(LearnManagerTest, ChoosingNoOptionChangesNothingAndSaysSo) {
    Load({});
    // An empty value stands for a call without an object.
    ASSERT_TRUE(Call(Manager(), "SelectedOption", {engine::Value{}}));
    EXPECT_EQ(WarningsOf(t, "LearnManager").size(), 1u);
    // White is what the buttons show before any choice, so this proves that not even the
    // unselected colour was applied.
    EXPECT_EQ(Colors(0).normalColor, Color(1, 1, 1, 1));
    EXPECT_FALSE(Manager().selectedButton);
}

// Choosing by index differs from choosing by object: it raises the option's event and marks its
// filler, but neither writes the tiles nor sets selectedButton.
TEST_F(LearnManagerTest, SelectingByIndexMarksAndRaisesTheOptionEventWithoutLoading) {
    Load({});
    ASSERT_TRUE(Call(Manager(), "SelectedOptionIndex", {2}));
    // Gives a by-frame filler time to write, so that finding "old" afterwards really means nothing
    // was loaded.
    t.Step(3);
    EXPECT_EQ(Said(), Lines{"verde.Say(option)"});
    EXPECT_EQ(Colors(2).normalColor, kSelected);
    EXPECT_EQ(Colors(0).normalColor, kUnselected);
    EXPECT_TRUE(FillerSelected(2));
    EXPECT_FALSE(FillerSelected(0));
    EXPECT_EQ(Words(), (Lines{"old", "old", "old"}));
    EXPECT_FALSE(Manager().selectedButton);
}

TEST_F(LearnManagerTest, AnIndexPastTheButtonsChangesNothingWithOneDiagnosticEach) {
    Load({});
    // With three buttons, 3 is the first index past the end and -1 lies before the start.
    for (int index : {3, -1}) {
        ASSERT_TRUE(Call(Manager(), "SelectedOptionIndex", {index}));
        const Lines warnings = WarningsOf(t, "LearnManager");
        // Diagnostics add up over the loop: one after index 3, two after -1. The newest is
        // therefore the last line.
        ASSERT_EQ(warnings.size(), index == 3 ? 1u : 2u);
        EXPECT_NE(warnings.back().find("SelectedOptionIndex(" + std::to_string(index) + ")"),
                  std::string::npos);
        EXPECT_NE(warnings.back().find("holds 3"), std::string::npos);
    }
    EXPECT_EQ(Said(), Lines{});
    for (int k : {0, 1, 2})
        EXPECT_EQ(Colors(k).normalColor, Color(1, 1, 1, 1));
}

// An empty list is not an error: even index 0, which would be past its end, gives no diagnostic
// here.
TEST_F(LearnManagerTest, SelectingByIndexWithoutButtonsDoesNothing) {
    LearnScene scene;
    for (Option& o : scene.options)
        o.listed = false;
    Load(scene);
    ASSERT_TRUE(Call(Manager(), "SelectedOptionIndex", {0}));
    EXPECT_EQ(WarningsOf(t, "LearnManager"), Lines{});
    EXPECT_EQ(Said(), Lines{});
}

// ---- Showing the option's tiles -----------------------------------------------------------

struct DisplayCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    Option option;
    // The expected result of Words() over four tiles, after the second DisplayObjects.
    Lines shown;
};

class Display : public LearnManagerTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(Display, ShowsAsManyTilesAsTheSelectedOptionHasThings) {
    LearnScene scene;
    scene.tiles = 4;
    // Showing rojo first hides tiles 2 and 3 and leaves a count of 2. The option under test then
    // has to bring tiles back, as azul does with tile 2, or keep that count if it has no filler.
    scene.options = {{"rojo", 2, 2}, GetParam().option};
    Load(scene);
    Choose(0);
    t.Step(4);
    ASSERT_TRUE(Call(Manager(), "DisplayObjects"));
    Choose(1);
    t.Step(4);
    ASSERT_TRUE(Call(Manager(), "DisplayObjects"));
    EXPECT_EQ(Words(), GetParam().shown);
    EXPECT_EQ(WarningsOf(t, "LearnManager"), Lines{});
}

// The luna case gives the by-frame filler 1 thing and the other one 3, so three visible tiles with
// starred words can only come from the second. The nada case has nothing to load, so rojo's two
// words stay on show.
INSTANTIATE_TEST_SUITE_P(
    LearnManager, Display,
    ::testing::Values(
        DisplayCase{
            "OneFiller", {"azul", 3, 1}, {"azul-es-0", "azul-es-1", "azul-es-2", "(hidden)"}},
        DisplayCase{"AllAtOnceFiller",
                    {"sol", 1, 1, Fillers::AllAtOnce},
                    {"sol*-es-0", "(hidden)", "(hidden)", "(hidden)"}},
        // With both, the all-at-once filler's count wins (it writes every tile at once).
        DisplayCase{"BothTheSecondWins",
                    {"luna", 1, 1, Fillers::Both, true, 3},
                    {"luna*-es-0", "luna*-es-1", "luna*-es-2", "(hidden)"}},
        // Without fillers the count stays as the previous option left it.
        DisplayCase{"NoFillerKeepsTheLastCount",
                    {"nada", 0, 0, Fillers::None},
                    {"rojo-es-0", "rojo-es-1", "(hidden)", "(hidden)"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(LearnManagerTest, DisplayWithoutASelectionDoesNothing) {
    Load({});
    ASSERT_TRUE(Call(Manager(), "DisplayObjects"));
    // A hidden tile would read "(hidden)", so this checks visibility as well as the words.
    EXPECT_EQ(Words(), (Lines{"old", "old", "old"}));
}

TEST_F(LearnManagerTest, MoreThingsThanTilesShowsEveryTileAndSaysSo) {
    LearnScene scene;
    // One tile fewer than azul's three Spanish things; the third thing has nowhere to go.
    scene.tiles = 2;
    Load(scene);
    Choose(1);  // azul: 3 things
    t.Step(3);
    ASSERT_TRUE(Call(Manager(), "DisplayObjects"));
    EXPECT_EQ(Words(), (Lines{"azul-es-0", "azul-es-1"}));
    const Lines warnings = WarningsOf(t, "LearnManager");
    // Stops here if the list is empty, because the next line reads its first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("3 things but there are only 2 tiles"), std::string::npos);
}

// ---- The numbers screen -------------------------------------------------------------------

struct NumbersCase {
    int n;
    // How many tiles stay active, counted from Tile0; a negative number shows none, just like 0.
    int shown;
    // The name of the event expected on the grid. For 9 it is "6" even though the scene also has
    // an event "9", so the choice of name comes from the manager and not from a gap in the list.
    const char* grid;
};

class Numbers : public LearnManagerTest, public ::testing::WithParamInterface<NumbersCase> {};

TEST_P(Numbers, ShowsTheFirstNTilesAtTheScaleForNAndNamesTheArrangement) {
    LearnScene scene;
    // Nine tiles and nine sizes cover the largest case, so no case here runs short of data.
    scene.tiles = 9;
    scene.sizes = 9;
    Load(scene);
    const NumbersCase c = GetParam();
    ASSERT_TRUE(Call(Manager(), "UpdateObjectsNumbers", {c.n}));
    // Checked before time moves on: the event is raised within the call, not when the scaling
    // ends.
    EXPECT_EQ(Said(), Lines{std::string("grid.Say(") + c.grid + ")"});
    EXPECT_EQ(Manager().nameEvent, c.grid);
    // Longer than the tiles' 0.2 s animation, so the scales below are final values.
    t.Advance(0.3);
    // For n = 5 this is 0.5, the value of size entry 4. With n = 0 or -1 no tile is shown and the
    // scale is not compared.
    const float scale = static_cast<float>(c.n) / 10.0f;
    for (int i = 0; i < 9; ++i) {
        engine::SceneObject& tile = t.Find("Tile" + std::to_string(i));
        EXPECT_EQ(tile.ActiveSelf(), i < c.shown) << "tile " << i;
        if (i < c.shown) ExpectNear(tile.GetTransform().LocalScale(), {scale, scale, 1});
    }
    EXPECT_EQ(WarningsOf(t, "LearnManager"), Lines{});
}

INSTANTIATE_TEST_SUITE_P(LearnManager, Numbers,
                         ::testing::Values(NumbersCase{0, 0, "0"}, NumbersCase{1, 1, "1"},
                                           NumbersCase{5, 5, "5"}, NumbersCase{6, 6, "6"},
                                           NumbersCase{9, 9, "6"}, NumbersCase{-1, 0, "-1"}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -1 is spelled out.
                             return info.param.n < 0 ? std::string("Minus1")
                                                     : "N" + std::to_string(info.param.n);
                         });

TEST_F(LearnManagerTest, NumbersRestartFromTheRestScaleEachTime) {
    LearnScene scene;
    scene.tiles = 3;
    scene.sizes = 3;
    Load(scene);
    // Shrinks Tile0 to 0.1 and hides the other two, which leaves a state that differs from rest
    // before the second call.
    ASSERT_TRUE(Call(Manager(), "UpdateObjectsNumbers", {1}));
    t.Advance(0.3);
    ASSERT_TRUE(Call(Manager(), "UpdateObjectsNumbers", {3}));
    // Reset to rest (1) at once, then on the way to 0.3.
    ExpectNear(Scale("Tile0"), {1, 1, 1});
    // Lets the second animation finish. Tile2, hidden by the first call, must reach 0.3 as well.
    t.Advance(0.3);
    ExpectNear(Scale("Tile0"), {0.3f, 0.3f, 1});
    ExpectNear(Scale("Tile2"), {0.3f, 0.3f, 1});
}

struct ShortCase {
    const char* name;
    // In each case one count is 4 and the other 9. A request for 5 therefore fails by exactly one,
    // and on one side only.
    int tiles;
    int sizes;
};

class NumbersBeyondTheData : public LearnManagerTest,
                             public ::testing::WithParamInterface<ShortCase> {};

TEST_P(NumbersBeyondTheData, ChangeNothingAndNameTheCounts) {
    LearnScene scene;
    scene.tiles = GetParam().tiles;
    scene.sizes = GetParam().sizes;
    Load(scene);
    ASSERT_TRUE(Call(Manager(), "UpdateObjectsNumbers", {5}));
    // Waits past the animation time, so a change that came late would be noticed too.
    t.Advance(0.3);
    EXPECT_EQ(Said(), Lines{});
    // All tiles are active after loading; a partly applied request would have hidden those after
    // the fifth or changed the journal.
    for (int i = 0; i < GetParam().tiles; ++i)
        EXPECT_TRUE(t.Find("Tile" + std::to_string(i)).ActiveSelf()) << i;
    const Lines warnings = WarningsOf(t, "LearnManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("UpdateObjectsNumbers(5) needs at least 5 tiles and 5 entries of "
                               "sizeData; there are " +
                               std::to_string(GetParam().tiles) + " tiles and " +
                               std::to_string(GetParam().sizes) + " entries"),
              std::string::npos)
        << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(LearnManager, NumbersBeyondTheData,
                         ::testing::Values(ShortCase{"TooFewTiles", 4, 9},
                                           ShortCase{"TooFewSizes", 9, 4}),
                         [](const auto& info) { return info.param.name; });

// ---- Highlighting a tile ------------------------------------------------------------------

TEST_F(LearnManagerTest, OnAMenuThatIsNotCentredATouchIsOnlyRecorded) {
    // The default scene does not set centeredMenu, which is what makes this menu one that is not
    // centred.
    Load({});
    ASSERT_TRUE(Call(Manager(), "SelectedObject", {Object("Tile1"), true}));
    // The call receives the tile's scene object, but the manager records the nc::SceneObject
    // component on it.
    EXPECT_EQ(Manager().selectedObject.Get(), t.Find("Tile1").GetComponent<nc::SceneObject>());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(WordColour(i), Color(1, 1, 1, 1)) << i;
        ExpectNear(Scale("Tile" + std::to_string(i)), {1, 1, 1});
    }
}

TEST_F(LearnManagerTest, OnACentredMenuTheTouchedTileIsColouredAndEnlargedTheOthersNot) {
    LearnScene scene;
    // The text begins with a comma because Json() pastes it straight after the manager's last
    // field.
    scene.manager = R"(, "centeredMenu": true)";
    Load(scene);
    ASSERT_TRUE(Call(Manager(), "SelectedObject", {Object("Tile1"), true}));
    EXPECT_EQ(WordColour(1), kSelected);
    // Scale 1.5 and size 300 by 270 are those of the "Big" reference object.
    ExpectNear(Scale("Tile1"), {1.5f, 1.5f, 1});
    EXPECT_EQ(t.Find("Tile1").GetRectTransform()->SizeDelta(), Vector2(300, 270));
    // The tiles are authored at 200 by 200, so a height of 180 shows that the others were given
    // the "Normal" size and not just left alone.
    for (int other : {0, 2}) {
        EXPECT_EQ(WordColour(other), kUnselected) << other;
        EXPECT_EQ(t.Find("Tile" + std::to_string(other)).GetRectTransform()->SizeDelta(),
                  Vector2(200, 180));
    }
    // Without scaling only the colours move.
    ASSERT_TRUE(Call(Manager(), "SelectedObject", {Object("Tile0"), false}));
    EXPECT_EQ(WordColour(0), kSelected);
    EXPECT_EQ(WordColour(1), kUnselected);
    ExpectNear(Scale("Tile1"), {1.5f, 1.5f, 1});
    // No tile: nothing, not even the record.
    ASSERT_TRUE(Call(Manager(), "SelectedObject", {engine::Value{}, true}));
    EXPECT_EQ(Manager().selectedObject.Get(), t.Find("Tile0").GetComponent<nc::SceneObject>());
}

// ---- The sizes screen ---------------------------------------------------------------------

TEST_F(LearnManagerTest, TheSizesScreenSizesItsFirstThreeTilesOnEntryAndEvensThemOnLeaving) {
    LearnScene scene;
    scene.manager = R"(, "sizeScreen": true)";
    // The sizes are applied as the scene starts, so no call to the manager is needed: Tile0
    // becomes normal, Tile1 small and Tile2 big.
    Load(scene);
    ExpectNear(Scale("Tile0"), {1, 1, 1});
    ExpectNear(Scale("Tile1"), {0.5f, 0.5f, 1});
    ExpectNear(Scale("Tile2"), {1.5f, 1.5f, 1});
    // The vertical position comes from the reference object as well, so Tile1 must line up with
    // "Small", which is anchored at -30.
    EXPECT_FLOAT_EQ(t.Find("Tile1").GetTransform().LocalPosition().y,
                    t.Find("Small").GetTransform().LocalPosition().y);
    // Switching the manager off counts as leaving the screen; all three tiles then take the normal
    // scale and size.
    t.Find("Manager").SetActive(false);
    for (int i = 0; i < 3; ++i) {
        ExpectNear(Scale("Tile" + std::to_string(i)), {1, 1, 1});
        EXPECT_EQ(t.Find("Tile" + std::to_string(i)).GetRectTransform()->SizeDelta(),
                  Vector2(200, 180));
    }
}

TEST_F(LearnManagerTest, ASizesScreenWithFewerThanThreeAnimatorsSizesNothingAndSaysSo) {
    LearnScene scene;
    scene.manager = R"(, "sizeScreen": true)";
    scene.animators = 2;
    // Load() would fail here, since it insists on a scene without diagnostics and this one must
    // produce one.
    t.LoadScene(scene.Json());
    t.Step();
    // Tile1 does have an animator and would become 0.5 on a complete screen. Staying at 1 shows
    // that the sizing is all or nothing.
    ExpectNear(Scale("Tile1"), {1, 1, 1});
    const Lines warnings = WarningsOf(t, "LearnManager");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("needs 3 entries in sceneObjectsScaleAnimations; it has 2"),
              std::string::npos);
}

// ---- Leaving and coming back --------------------------------------------------------------

struct ScrollCase {
    const char* name;
    // The scroll position when the manager is switched off, followed by the one expected once it
    // is on again.
    Vector3 atLeaving;
    Vector3 atReturn;
};

class ComingBack : public LearnManagerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ComingBack, RestoresTheScrollUnlessItWasExactlyZero) {
    Load({});
    engine::RectTransform& scroll = *t.Find("Scroll").GetRectTransform();
    scroll.SetPosition(GetParam().atLeaving);
    t.Find("Manager").SetActive(false);
    // Moves the scroll while the manager is away, so a restored position differs from an untouched
    // one. After leaving at (300, 40, 0) that position returns; after leaving at zero, (5, 7, 0)
    // stays.
    scroll.SetPosition({5, 7, 0});
    t.Find("Manager").SetActive(true);
    ExpectNear(scroll.Position(), GetParam().atReturn);
}

INSTANTIATE_TEST_SUITE_P(LearnManager, ComingBack,
                         ::testing::Values(ScrollCase{"Scrolled", {300, 40, 0}, {300, 40, 0}},
                                           ScrollCase{"AtZero", {0, 0, 0}, {5, 7, 0}}),
                         [](const auto& info) { return info.param.name; });

// Uses azul because its counts differ: 3 things in Spanish and 1 in English.
TEST_F(LearnManagerTest, ComingBackShowsTheSameOptionInTheLanguageOfThatMoment) {
    Load({});
    Choose(1);
    t.Step(3);
    t.Find("Manager").SetActive(false);
    // Away: the option keeps the selection but its filler no longer follows the language.
    EXPECT_FALSE(FillerSelected(1));
    SwitchLanguage(nc::Language::English);
    t.Step(3);
    // The language has changed and frames have passed, yet the tile keeps its Spanish word until
    // the manager returns.
    EXPECT_EQ(Words()[0], "azul-es-0");
    t.Find("Manager").SetActive(true);
    t.Step(3);
    // The English set has one thing, so the reload writes Tile0 only and the other two keep their
    // Spanish words.
    EXPECT_EQ(Words(), (Lines{"azul-en-0", "azul-es-1", "azul-es-2"}));
    EXPECT_TRUE(FillerSelected(1));
    EXPECT_EQ(Colors(1).normalColor, kSelected);
}

TEST_F(LearnManagerTest, TheSelectedOptionFollowsALanguageChangeTheOthersOnlySwitchTheirSet) {
    Load({});
    Choose(0);
    t.Step(3);
    SwitchLanguage(nc::Language::English);
    t.Step(3);
    // Rojo has two things in each language, so the third tile was never written and still reads
    // "old".
    EXPECT_EQ(Words(), (Lines{"rojo-en-0", "rojo-en-1", "old"}));
    // Verde was not selected during the switch and wrote nothing then, but its filler must already
    // be on the English set when chosen now.
    Choose(2);
    t.Step(3);
    EXPECT_EQ(Words()[0], "verde-en-0");
}

// ---- The listener -------------------------------------------------------------------------

TEST_F(LearnManagerTest, TheListenerForwardsOnlyToAnActiveManager) {
    Load({});
    auto& listener = *t.Find("Listener").GetComponent<nc::Learn::LearnManagerListener>();
    // No manager yet: nothing happens.
    ASSERT_TRUE(Call(listener, "SelectedOption", {Object("Option0")}));
    ASSERT_TRUE(Call(listener, "CallHorizontalLayoutToOrigin"));
    EXPECT_EQ(Colors(0).normalColor, Color(1, 1, 1, 1));
    EXPECT_EQ(Said(), Lines{});

    // From here on the listener has found the manager and passes calls on to it.
    ASSERT_TRUE(Call(listener, "SearchObjects"));
    ASSERT_TRUE(Call(listener, "SelectedOption", {Object("Option0")}));
    EXPECT_EQ(Colors(0).normalColor, kSelected);
    // Zero is used because it needs no sizes, and this scene has none.
    ASSERT_TRUE(Call(listener, "UpdateObjectsNumbers", {0}));
    EXPECT_EQ(Said(), Lines{"grid.Say(0)"});

    // Option1 took the unselected colour when Option0 was chosen. If the listener still forwarded
    // the index call, Option1 would turn to the selected colour.
    t.Find("Manager").SetActive(false);
    ASSERT_TRUE(Call(listener, "SelectedOptionIndex", {1}));
    ASSERT_TRUE(Call(listener, "UpdateObjectsNumbers", {1}));
    EXPECT_EQ(Colors(1).normalColor, kUnselected);
    // The layout event goes out even while the manager is away.
    ASSERT_TRUE(Call(listener, "CallHorizontalLayoutToOrigin"));
    // The journal has not been cleared since loading, so the earlier grid line comes first. No
    // second grid line means the number call was held back.
    EXPECT_EQ(Said(), (Lines{"grid.Say(0)", "manager.Say(origin)"}));
}

TEST_F(LearnManagerTest, SearchingCollectsEveryActiveOptionAndTile) {
    LearnScene scene;
    // Leaves unselectedButtons empty at the start, so whatever it holds later was collected by the
    // search.
    for (Option& o : scene.options)
        o.listed = false;
    scene.tiles = 2;
    Load(scene);
    // An inactive option must be skipped, which leaves Option0 and Option1 in that order.
    t.Find("Option2").SetActive(false);
    ASSERT_TRUE(Call(Manager(), "SearchObjects"));
    ASSERT_EQ(Manager().unselectedButtons.size(), 2u);
    EXPECT_EQ(Manager().unselectedButtons[1].Get(), t.Find("Option1").GetComponent<ButtonOption>());
    // The scene already lists both tiles, so a count of 2 also shows that searching does not add
    // them a second time.
    EXPECT_EQ(Manager().sceneObjects.size(), 2u);
}

}  // namespace
}  // namespace test
