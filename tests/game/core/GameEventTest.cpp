/*
 * Checks the game events that scene data and the game itself raise, as a listener on the world's
 * GameEventLog receives them. The fixture writes each entry as name=value into a list; the tests
 * load a scene, click its buttons and compare the whole list, so order and surplus events count
 * too. Loading a scene raises screen_shown with the scene's name, which is why each expected list
 * begins with it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/GameEventLog.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class GameEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Listening starts before the tests load their scenes; added later, it would miss the
        // screen_shown entry of that load.
        t.world.GetService<game::GameEventLog>().AddListener(
            [this](const game::GameEventEntry& e) { raised.push_back(e.name + "=" + e.value); });
    }
    // The tests compare the results without stepping the world, so they rely on the bound calls
    // running within the click itself.
    void Click(std::string_view object) { t.Find(object).GetComponent<engine::Button>()->Click(); }

    TestWorld t;
    Lines raised;
};

// Scene data raises an event from any event it can bind; without a value it names the screen.
TEST_F(GameEventTest, ABoundCallRaisesTheNamedEventWithItsValueOrTheScreenShown) {
    // Won has no value, so its event carries the scene name Counting. Picked has the value apple,
    // which Raise uses, while RaiseValue sends its own argument, pear, instead. The two calls of
    // one button run in the order they are listed.
    t.LoadScene(R"({ "objects": [
        { "name": "Won", "id": "won", "components": [
            { "type": "Tumbalo::NewClass::GameEvent", "eventName": "activity_won" },
            { "type": "engine::Button", "onClick": [
                { "component": "Tumbalo::NewClass::GameEvent", "call": "Raise" } ] } ] },
        { "name": "Picked", "components": [
            { "type": "Tumbalo::NewClass::GameEvent", "eventName": "picked", "value": "apple" },
            { "type": "engine::Button", "onClick": [
                { "component": "Tumbalo::NewClass::GameEvent", "call": "Raise" },
                { "component": "Tumbalo::NewClass::GameEvent", "call": "RaiseValue",
                  "args": ["pear"] } ] } ] } ] })",
                "Counting");
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    Click("Won");
    Click("Picked");
    EXPECT_EQ(raised, (Lines{"screen_shown=Counting", "activity_won=Counting", "picked=apple",
                             "picked=pear"}));
    // Besides reaching listeners, an event leaves a line in the log, made of its name and the
    // value it was raised with.
    const Lines log = t.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "game event activity_won: Counting"), log.end());
}

TEST_F(GameEventTest, AnEventWithoutANameIsReportedOnceAndNotRaised) {
    t.LoadScene(R"({ "objects": [
        { "name": "Nameless", "components": [
            { "type": "Tumbalo::NewClass::GameEvent", "value": "x" },
            { "type": "engine::Button", "onClick": [
                { "component": "Tumbalo::NewClass::GameEvent", "call": "Raise" } ] } ] } ] })");
    // Two clicks give a single diagnostic, and the list holds only the entry from loading the
    // scene.
    Click("Nameless");
    Click("Nameless");
    EXPECT_EQ(raised, Lines{"screen_shown=Test"});
    EXPECT_EQ(
        t.DiagnosticLines(),
        Lines{"Test.json: /Nameless: Tumbalo::NewClass::GameEvent.eventName: a game event needs a "
              "name; none is given, so nothing is raised"});
}

// The toggle's touch is where the language changes: each touch tells the language it set.
TEST_F(GameEventTest, EachTouchOfTheLanguageToggleTellsTheNewLanguage) {
    t.LoadScene(R"({ "objects": [ )" + GameObject("Spanish") + R"(,
        { "name": "Toggle", "id": "toggle", "components": [
            { "type": "engine::Image" },
            { "type": "Tumbalo::NewClass::ChangeLanguage", "imageButton": "#toggle" },
            { "type": "engine::Button", "onClick": [
                { "component": "Tumbalo::NewClass::ChangeLanguage", "call": "Touched" } ] } ] } ] })");
    // The first touch leaves Spanish for en and the second goes back to es, so the value is the
    // language after the change, not the one before it.
    Click("Toggle");
    Click("Toggle");
    EXPECT_EQ(raised, (Lines{"screen_shown=Test", "language_changed=en", "language_changed=es"}));
}

}  // namespace
}  // namespace test
