/*
 * Checks events that run calls bound in scene JSON as well as listeners added in code. The scene
 * tests load a small scene, fire an event of its holder and look at the journal, the log or the
 * objects to see what ran and in which order. Others build an event without a scene and change its
 * listeners while it runs.
 */
#include <gtest/gtest.h>

#include "engine/events/ConfigurableEvent.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class ConfigurableEventTest : public ::testing::Test {
protected:
    // The text is spliced in as further members of the holder's JSON after a comma, so it must
    // hold at least one, such as "onPing": [...]. Bindings reach the two probes through the ids
    // "hub" and "panel".
    Holder& LoadHolder(const std::string& events) {
        t.LoadScene(R"({ "objects": [
          { "name": "Hub", "id": "hub", "components": [ { "type": "Test::Probe", "tag": "hub" } ] },
          { "name": "Panel", "id": "panel", "components": [ { "type": "Test::Probe", "tag": "panel" } ] },
          { "name": "H", "components": [ { "type": "Test::Holder", )" +
                    events + R"( } ] } ] })");
        // Whatever was written during the load must not count in the test's comparison.
        Journal().clear();
        return *t.Find("H").GetComponent<Holder>();
    }
    TestWorld t;
};

TEST_F(ConfigurableEventTest, BoundCallsRunInOrderBeforeRunTimeListeners) {
    Holder& h = LoadHolder(R"("onPing": [
        { "target": "#hub", "component": "Test::Probe", "call": "Ping" },
        { "target": "#panel", "component": "Test::Probe", "call": "Say", "args": ["hello"] } ])");
    h.onPing.AddListener([] { Journal().push_back("listener 1"); });
    h.onPing.AddListener([] { Journal().push_back("listener 2"); });
    h.onPing.Invoke();
    EXPECT_EQ(Journal(), (Lines{"hub.Ping", "panel.Say(hello)", "listener 1", "listener 2"}));
}

TEST_F(ConfigurableEventTest, EventArgumentsAndLiteralsReachTheBoundOperation) {
    // A (toShow, left) pair bound once to a call of the first name, once with both and a number.
    Holder& h = LoadHolder(R"("onPair": [
        { "target": "#hub", "component": "Test::Probe", "call": "Say", "args": ["$0"] },
        { "target": "#hub", "component": "Test::Probe", "call": "Pair", "args": ["$1", "$0"] },
        { "target": "#hub", "component": "Test::Probe", "call": "Add", "args": [2, 0.5] } ])");
    // "$0" stands for "Practice" and "$1" for "MainMenu". A binding may use one of them, swap them
    // or, like Add, pass only its own literals.
    h.onPair.Invoke("Practice", "MainMenu");
    EXPECT_EQ(Journal(),
              (Lines{"hub.Say(Practice)", "hub.Pair(MainMenu,Practice)", "hub.Add(2,0.500000)"}));
}

TEST_F(ConfigurableEventTest, BindingsCanSetPropertiesAndCallTheSceneObjectItself) {
    // A target of "." is the object that holds the event. A binding without a component calls the
    // scene object itself.
    Holder& h = LoadHolder(R"("onBool": [
        { "target": "#panel", "call": "SetActive", "args": ["$0"] },
        { "target": ".", "component": "Test::Holder", "set": "CanExplode", "value": true },
        { "target": "#hub", "component": "Test::Probe", "set": "enabled", "value": false } ])");
    // The false reaches SetActive through "$0"; the two "set" bindings write their fixed values
    // whatever the event carries.
    h.onBool.Invoke(false);
    EXPECT_FALSE(t.Find("Panel").ActiveSelf());
    EXPECT_TRUE(h.CanExplode());
    EXPECT_FALSE(t.Find("Hub").GetComponent<Probe>()->Enabled());
}

// An author's way to see an event fire: any object writes a line to the debug log, with the
// event's own argument.
TEST_F(ConfigurableEventTest, ABoundLogCallWritesTheObjectsPathAndTheTextToTheDebugLog) {
    Holder& h = LoadHolder(R"("onPair": [
        { "target": "#panel", "call": "Log", "args": ["shown $0"] },
        { "target": "#hub", "call": "Log", "args": ["$1"] } ])");
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    h.onPair.Invoke("Practice", "MainMenu");
    EXPECT_EQ(t.LogLines(), (Lines{"/Panel: shown $0", "/Hub: MainMenu"}));
}

TEST_F(ConfigurableEventTest, ACallWhoseTargetWasDestroyedIsSkipped) {
    Holder& h = LoadHolder(R"("onPing": [
        { "target": "#hub", "component": "Test::Probe", "call": "Ping" },
        { "target": "#panel", "component": "Test::Probe", "call": "Ping" } ])");
    Probe& guard = *t.Find("Panel").GetComponent<Probe>();
    // Tied to the panel's probe, this listener must be skipped after the destruction just like the
    // bound call.
    h.onPing.AddListener(guard, [] { Journal().push_back("guarded listener"); });
    t.world.Destroy(t.Find("Panel"));
    // Destroying a probe writes journal lines of its own, which are dropped here.
    Journal().clear();
    h.onPing.Invoke();
    EXPECT_EQ(Journal(), (Lines{"hub.Ping"}));
}

// Each run of the first listener adds one more. The first run adds a listener that stays silent,
// the second runs it and adds another, so three are registered at the end.
TEST_F(ConfigurableEventTest, ListenersAddedWhileTheEventRunsWaitForTheNextRun) {
    engine::ConfigurableEvent<> event;
    int added = 0;
    event.AddListener([&] {
        Journal().push_back("first");
        event.AddListener([&] { ++added; });
    });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST_F(ConfigurableEventTest, AListenerMayInvokeTheEventAgainOrReplaceIt) {
    engine::ConfigurableEvent<int> event;
    std::vector<int> seen;
    event.AddListener([&](int depth) {
        seen.push_back(depth);
        if (depth < 3) event.Invoke(depth + 1);
    });
    event.AddListener([&](int depth) {
        if (depth == 3) event = engine::ConfigurableEvent<int>();  // replaced while running
        // Still uses its captures after the event was replaced, so a running call must keep its
        // listeners alive. The outer runs at depths 2 and 1 also go on to their second listener,
        // which gives -3, -2, -1.
        seen.push_back(-depth);
    });
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, -3, -2, -1}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(ConfigurableEventTest, ABoundCallMayDestroyTheObjectThatHoldsTheEvent) {
    t.LoadScene(R"({ "objects": [
      { "name": "Hub", "id": "hub", "components": [ { "type": "Test::Probe", "tag": "hub" } ] },
      { "name": "H", "components": [ { "type": "Test::Probe", "tag": "self" }, { "type": "Test::Holder",
          "onPing": [ { "target": ".", "component": "Test::Probe", "call": "Destroy" },
                      { "target": "#hub", "component": "Test::Probe", "call": "Ping" } ] } ] } ] })");
    Holder& h = *t.Find("H").GetComponent<Holder>();
    Journal().clear();
    // The first binding destroys the holder and with it the event being run, yet the hub must
    // still be called. The holder is not touched after this line.
    h.onPing.Invoke();
    EXPECT_EQ(Journal(), (Lines{"self.OnDisable", "self.OnDestroy", "hub.Ping"}));
    // Runs the world on once more after the destruction.
    t.Step();
}

TEST_F(ConfigurableEventTest, AnEmptyEventDoesNothing) {
    engine::ConfigurableEvent<std::string, std::string> event;
    event.Invoke("a", "b");
    EXPECT_TRUE(event.IsEmpty());
}

}  // namespace
}  // namespace test
