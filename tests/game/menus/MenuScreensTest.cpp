/*
 * Loads small JSON scenes into a TestWorld and checks how menu components answer direct calls,
 * named operations and events. Load comes first in every test, because it puts the Test::EventLog
 * object in front of the objects the test supplies. Bindings in the scenes aim at "#log", so a
 * raised event leaves a line there. Results are read back as active flags, colours, sprites,
 * camera state or log lines. Logged empties the log as it reads it, so each check sees what was
 * raised since the one before.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CameraMode.h"
#include "game/menus/CameraModeListener.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuManagerListener.h"
#include "game/menus/OptionButton.h"
#include "game/menus/OptionSelected.h"
#include "game/menus/OptionSelectedText.h"
#include "game/menus/Ovni.h"
#include "game/menus/OvniListener.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using namespace Tumbalo::NewClass;

// The raw string stops just inside the opening quote of the argument, and the label is pasted in
// without escaping, so it must hold no quotes or backslashes. Hit("on") becomes "args": ["on"],
// which the log later shows as "on@0".
std::string Hit(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] } ])";
}

class MenuScreensTest : public ::testing::Test {
protected:
    // Registration has to come before Load, since the scenes name Test::EventLog by its type
    // string.
    void SetUp() override { RegisterEventsTestTypes(); }

    // The text is placed straight after the Log object and its comma, so it must be one or more
    // JSON objects separated by commas, with no comma at either end.
    void Load(const std::string& objects) {
        t.LoadScene(R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          )" + objects +
                    " ] }");
        // A fatal assertion leaves this helper but not the test that called it; a scene with
        // diagnostics is marked as failed while the test body still runs on.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    // Copies the lines before clearing them, so two calls in a row with no event between them give
    // the log and then an empty list.
    Lines Logged() {
        Lines lines = t.Find("Log").GetComponent<EventLog>()->lines;
        t.Find("Log").GetComponent<EventLog>()->lines.clear();
        return lines;
    }
    // Which of the screens S0..S2 are active, as "101".
    std::string Shown() {
        std::string s;
        // Reads each object's own flag by name, so the scene must contain S0, S1 and S2, as the
        // one from Menu does.
        for (const char* name : {"S0", "S1", "S2"})
            s += t.Find(name).ActiveSelf() ? '1' : '0';
        return s;
    }

    // GoogleTest builds a new fixture object for each test, so no scene carries over. Static
    // members of the game classes do, which is why the Ovni test resets one by hand.
    TestWorld t{{FixturesDir() / "game/menus/fixtures"}};
};

// Three screens (the middle entry of `screens` empty) and one event per screen.
std::string Menu(bool useEvents) {
    // The result is a fragment without an outer bracket, so a test can append further objects
    // after a comma. S0 starts off and S1 and S2 on, which Shown reads as "011". S1 exists in the
    // scene although the middle entry of the list is null, so code that wrongly reached it would
    // change the middle digit. The three empty event lists give tests a slot per screen to add
    // listeners to.
    return std::string(
               R"({ "name": "Menu", "components": [ { "type": "Tumbalo::NewClass::MenuManager",
          "useEventsScreen": )") +
           (useEvents ? "true" : "false") + R"(, "screens": ["/S0", null, "/S2"],
          "screensEvents": [ [], [], [] ],
          "enableScreenEvent": [ { "target": "#log", "component": "Test::EventLog",
                                   "call": "Flag", "args": ["screen", "$1"] } ],
          "disableMenuLearnEvent": )" +
           Hit("learn closed") + R"( } ] },
        { "name": "S0", "active": false }, { "name": "S1" }, { "name": "S2" })";
}

// One call of EnableScreen with the expected state afterwards. In events mode the flags must stay
// at "011", because there the call raises an event and leaves the objects alone.
struct EnableCase {
    const char* name;
    bool useEvents;
    int index;
    bool value;
    const char* shown;   // S0 S1 S2 after the call, from "011"
    const char* raised;  // the screen event raised, or ""
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const EnableCase& c, std::ostream* out) {
    *out << c.name;
}

class EnableScreenModes : public MenuScreensTest,
                          public ::testing::WithParamInterface<EnableCase> {};

// OffHidesTheScreen traced: index 2 with false turns "011" into "010" and logs nothing. With
// useEvents true, index 2 leaves "011" and logs "event2@0" for true and for false alike.
TEST_P(EnableScreenModes, SwitchOnlyTheirScreenOrRaiseItsEventWhateverTheValue) {
    const EnableCase& c = GetParam();
    Load(Menu(c.useEvents));
    MenuManager& menu = *t.Find("Menu").GetComponent<MenuManager>();
    // Screen events log their index, so the raised one shows.
    for (int i = 0; i < 3; ++i)
        menu.screensEvents[i].AddListener([this, i] {
            // The index is captured by value because the loop variable is gone by the time
            // EnableScreen raises the event.
            t.Find("Log").GetComponent<EventLog>()->Hit("event" + std::to_string(i));
        });
    menu.EnableScreen(c.index, c.value);
    EXPECT_EQ(Shown(), c.shown);
    const Lines raised = Logged();
    // Tests the first character, so an empty string means that no line is expected, not one blank
    // line.
    EXPECT_EQ(raised, *c.raised ? Lines{std::string(c.raised) + "@0"} : Lines{});
}

// Both ends of the range are covered: 3 is the first index past the three screens, and -1 lies
// below them. The first is tried in screen mode and the second in events mode.
INSTANTIATE_TEST_SUITE_P(
    MenuManager, EnableScreenModes,
    ::testing::Values(EnableCase{"OnShowsTheScreen", false, 0, true, "111", ""},
                      EnableCase{"OffHidesTheScreen", false, 2, false, "010", ""},
                      EnableCase{"AnEmptyEntryIsSkipped", false, 1, false, "011", ""},
                      EnableCase{"EventsModeRaisesTheEventForOn", true, 2, true, "011", "event2"},
                      EnableCase{"EventsModeRaisesTheSameEventForOff", true, 2, false, "011",
                                 "event2"},
                      EnableCase{"AnIndexPastTheScreensDoesNothing", false, 3, true, "011", ""},
                      EnableCase{"ANegativeIndexDoesNothing", true, -1, true, "011", ""}));

TEST_F(MenuScreensTest, AnIndexOutsideTheScreensIsReportedOnceWithTheNumbers) {
    Load(Menu(false));
    t.Find("Menu").GetComponent<MenuManager>()->EnableScreen(5, true);
    // Compares the whole log, so a second report or any unrelated line fails as well.
    EXPECT_EQ(t.LogLines(), Lines{"MenuManager.EnableScreen on '/Menu': screen 5 is outside the 3 "
                                  "screens, so nothing changes"});
}

// Runs the same calls before and after Search, so the difference comes from the manager the
// listener has found by then.
TEST_F(MenuScreensTest, DisableScreensSkipsTheEmptyEntryAndTheListenerForwardsOnlyAfterSearch) {
    Load(Menu(false) + R"(,
        { "name": "Buttons", "components": [ { "type": "Tumbalo::NewClass::MenuManagerListener" } ] })");
    MenuManager& menu = *t.Find("Menu").GetComponent<MenuManager>();
    auto& listener = *t.Find("Buttons").GetComponent<MenuManagerListener>();
    // With S0 on as well, the state is "111", so a DisableScreens that got through too early would
    // be visible.
    t.Find("S0").SetActive(true);

    // Before Search the listener holds no manager and does nothing.
    ASSERT_TRUE(CallOperation(listener, "DisableScreens"));
    listener.CallDisableMenuLearnEvent();
    EXPECT_EQ(Shown(), "111");
    EXPECT_EQ(Logged(), Lines{});

    ASSERT_TRUE(CallOperation(listener, "Search"));
    // Compares addresses: the listener must hold this very manager, not just one of the same type.
    EXPECT_EQ(listener.menuManager.Get(), &menu);
    ASSERT_TRUE(CallOperation(listener, "DisableScreens"));
    EXPECT_EQ(Shown(), "010");  // the empty entry is not S1
    ASSERT_TRUE(CallOperation(listener, "EnableScreen", {2, false}));
    // The binding passes "$1", the second event argument, so the value true is logged and the
    // index 1 is not.
    ASSERT_TRUE(CallOperation(listener, "CallEnableScreenEvent", {1, true}));
    listener.CallDisableMenuLearnEvent();
    // EnableScreen(2, false) adds no line, since this menu switches objects instead of raising
    // screen events. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(Logged(), (Lines{"screen=true@0", "learn closed@0"}));
}

// Lone has menuObjects but no subLearnGroup. Its call with true must bring Objects back and leave
// Group off, as the call on Menu left it, which shows that each reference is handled on its own.
TEST_F(MenuScreensTest, TheSubLearnGroupAndTheMenuObjectsFollowTheValueEachWhenSet) {
    Load(R"({ "name": "Menu", "components": [ { "type": "Tumbalo::NewClass::MenuManager",
                "subLearnGroup": "/Group", "menuObjects": "/Objects" } ] },
            { "name": "Lone", "components": [ { "type": "Tumbalo::NewClass::MenuManager",
                "menuObjects": "/Objects" } ] },
            { "name": "Group" }, { "name": "Objects" })");
    t.Find("Menu").GetComponent<MenuManager>()->EnableSubLearnGroup(false);
    EXPECT_FALSE(t.Find("Group").ActiveSelf());
    EXPECT_FALSE(t.Find("Objects").ActiveSelf());
    t.Find("Lone").GetComponent<MenuManager>()->EnableSubLearnGroup(true);
    EXPECT_TRUE(t.Find("Objects").ActiveSelf());
    EXPECT_FALSE(t.Find("Group").ActiveSelf());
}

// Three buttons with distinct highlighted/selected/disabled colours; the middle one chooses
// itself (taken from its own object) and the group lists all three, itself included.
TEST_F(MenuScreensTest, TheChosenButtonEndsMarkedAndOnlyNormalAndPressedColoursChange) {
    // All three buttons start with the same five greys, so any difference afterwards comes from
    // SelectedOption. The greys differ from one another, so a colour written to the wrong field
    // shows up.
    const std::string block =
        R"("colors": { "normalColor": "#101010", "highlightedColor": "#202020",
        "pressedColor": "#303030", "selectedColor": "#404040", "disabledColor": "#505050" })";
    Load(R"({ "name": "A", "components": [ { "type": "engine::Button", )" + block + R"( } ] },
        { "name": "B", "components": [ { "type": "engine::Button", )" +
         block + R"( },
            { "type": "Tumbalo::NewClass::OptionSelected", "unselectedButtons": ["/A", "/B", "/C"],
              "colorSelected": "#FF0000", "colorUnSelected": "#0000FF", "eventSelected": )" +
         Hit("selected") + R"( } ] },
        { "name": "C", "components": [ { "type": "engine::Button", )" +
         block + R"( } ] })");
    auto& option = *t.Find("B").GetComponent<OptionSelected>();
    // The scene gives no selectedButton, so the reference must have been filled from the
    // component's own object by the time loading is done.
    EXPECT_EQ(option.selectedButton.Get(), t.Find("B").GetComponent<engine::Button>());
    option.SelectedOption();

    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        const engine::ColorBlock& c = t.Find(name).GetComponent<engine::Button>()->Colors();
        // B is also in its own unselected list, so it must end red even though the blue pass
        // covers it.
        const engine::Color mark = std::string(name) == "B" ? red : blue;
        EXPECT_EQ(c.normalColor, mark);
        EXPECT_EQ(c.pressedColor, mark);
        EXPECT_EQ(c.highlightedColor, engine::Color::FromBytes(0x20, 0x20, 0x20, 255));
        EXPECT_EQ(c.selectedColor, engine::Color::FromBytes(0x40, 0x40, 0x40, 255));
        EXPECT_EQ(c.disabledColor, engine::Color::FromBytes(0x50, 0x50, 0x50, 255));
    }
    EXPECT_EQ(Logged(), Lines{"selected@0"});
}

// The group lists the chosen label first, then null, then One. Two must still end red, and One
// must end blue, so the null entry may neither stop the pass nor break it.
TEST_F(MenuScreensTest, TheChosenLabelEndsMarkedEvenWhenItsGroupListsIt) {
    Load(R"({ "name": "One", "rect": {}, "components": [ { "type": "engine::Text" } ] },
        { "name": "Two", "rect": {}, "components": [ { "type": "engine::Text" },
            { "type": "Tumbalo::NewClass::OptionSelectedText", "selectedOption": "/Two",
              "unselectedOptions": ["/Two", null, "/One"], "colorSelected": "#FF0000",
              "colorUnSelected": "#0000FF", "eventSelected": )" +
         Hit("selected") + " } ] }");
    t.Find("Two").GetComponent<OptionSelectedText>()->SelectedOption();
    EXPECT_EQ(t.Find("Two").GetComponent<engine::Text>()->Color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(t.Find("One").GetComponent<engine::Text>()->Color(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(Logged(), Lines{"selected@0"});
}

TEST_F(MenuScreensTest, AnOptionButtonIsOnExactlyWhileItShowsItsOnPicture) {
    Load(R"({ "name": "Music", "rect": {}, "components": [
          { "type": "engine::Image" },
          { "type": "Tumbalo::NewClass::OptionButton", "imageButton": "/Music",
            "enableSprite": "pictures/music_on.png", "disableSprite": "pictures/music_off.png",
            "enable": )" +
         Hit("on") + R"(, "disable": )" + Hit("off") + " } ] }");
    auto& button = *t.Find("Music").GetComponent<OptionButton>();
    auto& image = *t.Find("Music").GetComponent<engine::Image>();
    // Reads the image at each call, and the "none" branch covers an image that has no sprite yet.
    auto shown = [&] { return image.Sprite() ? image.Sprite()->Path() : std::string("none"); };

    button.Touched();  // authored with neither picture: it turns on
    EXPECT_EQ(shown(), "pictures/music_on.png");
    // Each touch flips the state: from no picture to on, then off, then on again, with one event
    // per touch in that order.
    button.Touched();
    EXPECT_EQ(shown(), "pictures/music_off.png");
    button.Touched();
    EXPECT_EQ(shown(), "pictures/music_on.png");
    EXPECT_EQ(Logged(), (Lines{"on@0", "off@0", "on@0"}));
}

// Both Ovni objects are loaded inactive, so the test decides the order in which they come alive by
// activating them.
TEST_F(MenuScreensTest, OvniListenersReachTheNewestLiveOvniWithThePressedButton) {
    Load(
        R"({ "name": "Button", "rect": {}, "components": [ { "type": "Tumbalo::NewClass::OvniListener" } ] },
        { "name": "Later", "active": false, "components": [ { "type": "Tumbalo::NewClass::Ovni",
            "buttonPressedEvent": [ { "target": "#log", "component": "Test::EventLog",
                                      "call": "Carried", "args": ["later", "$0"] } ] } ] },
        { "name": "Newest", "active": false, "components": [ { "type": "Tumbalo::NewClass::Ovni",
            "buttonPressedEvent": [ { "target": "#log", "component": "Test::EventLog",
                                      "call": "Carried", "args": ["newest", "$0"] } ] } ] })");
    auto& listener = *t.Find("Button").GetComponent<OvniListener>();
    const engine::Ref<engine::RectTransform> pressed(t.Find("Button").GetRectTransform());
    // The member is static and shared by all tests in the process, so a value left by an earlier
    // one must be cleared before the first call.
    Ovni::instance = nullptr;  // no Ovni created yet in this test

    listener.CallButtonPresedEvent(pressed);
    EXPECT_EQ(Logged(), Lines{});
    t.Find("Later").SetActive(true);
    // Activated second, so this one must take over as the target from Later.
    t.Find("Newest").SetActive(true);
    listener.CallButtonPresedEvent(pressed);
    t.world.Destroy(t.Find("Newest"));
    listener.CallButtonPresedEvent(pressed);  // the newest is gone: nothing, not the older one
    // Three calls leave one line: the first found no Ovni, the second reached Newest, and the
    // third came after Newest was destroyed. "$0" carries the pressed transform, which the log
    // writes as its object's name, Button.
    EXPECT_EQ(Logged(), Lines{"newest:Button@0"});
}

TEST_F(MenuScreensTest, TheProjectionSwitchReachesTheMainCameraThroughTheListener) {
    Load(R"({ "name": "Main Camera", "components": [ { "type": "engine::Camera" } ] },
        { "name": "Mode", "components": [ { "type": "Tumbalo::NewClass::CameraMode::CameraMode" } ] },
        { "name": "Screen", "components": [
            { "type": "Tumbalo::NewClass::CameraMode::CameraModeListener" } ] })");
    auto& listener = *t.Find("Screen").GetComponent<CameraMode::CameraModeListener>();
    // This reference dies with the Main Camera object destroyed further down, so it must not be
    // used after that point.
    engine::Camera& camera = *engine::Camera::Main(t.world);
    ASSERT_TRUE(CallOperation(listener, "ChangeToPerspective"));
    EXPECT_FALSE(camera.Orthographic());
    ASSERT_TRUE(CallOperation(listener, "ChangeToOrthoGraphic"));
    // The repeated call shows that the operation sets the projection and does not toggle it: a
    // toggle would end in perspective here.
    ASSERT_TRUE(CallOperation(listener, "ChangeToOrthoGraphic"));
    EXPECT_TRUE(camera.Orthographic());

    // Without a main camera, and for a listener that found no switch, nothing happens.
    t.world.Destroy(t.Find("Main Camera"));
    t.Find("Mode").GetComponent<CameraMode::CameraMode>()->ChangeToPerspective();
    // The switch has to be gone before Orphan is created, otherwise the new listener could find
    // it.
    t.world.Destroy(t.Find("Mode"));
    auto& orphan = t.world.CreateObject("Orphan").AddComponent<CameraMode::CameraModeListener>();
    EXPECT_FALSE(orphan.cameraMode);
    // The operation still reports true without a switch, so the result does not tell whether a
    // projection changed.
    EXPECT_TRUE(CallOperation(orphan, "ChangeToPerspective"));
}

}  // namespace
}  // namespace test
