#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// The legacy counter, initializer and name cue share the tables of their newer counterparts;
// here the two plain relays are driven from scene data, through the names scene data uses.
TEST(LegacyRelaysTest, PlainRelaysAnswerToTheirOperationsFromSceneData) {
    RegisterEventsTestTypes();
    TestWorld t;
    t.LoadScene(R"({ "objects": [
      { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
      { "name": "Relays", "id": "relays", "components": [
        { "type": "Tumbalo::OldClass::EventTrigger", "Event": [
          { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": ["relayed"] } ] },
        { "type": "Tumbalo::OldClass::AnimationFinalized", "AnimationFinished": [
          { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": ["finished"] } ] },
        { "type": "Tumbalo::NewClass::CallbackSimple", "Event": [
          { "target": "#relays", "component": "Tumbalo::OldClass::EventTrigger", "call": "CallEvent" },
          { "target": "#relays", "component": "Tumbalo::OldClass::AnimationFinalized",
            "call": "AnimationFinish" } ] } ] } ] })");
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    engine::SceneObject& relays = t.Find("Relays");
    ASSERT_TRUE(CallOperation(relays.ComponentAt(2), "CallEvent"));
    EXPECT_EQ(t.Find("Log").GetComponent<EventLog>()->lines, (Lines{"relayed@0", "finished@0"}));
}

}  // namespace
}  // namespace test
