// The animator: triggers lead through transitions to states whose clips play, stay set until
// used, and are cleared by a reset. The fixture is a quiz tile as the older quiz authors it.

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector3;

// The scene shared by the tests. Track paths name children of Tile; "Missing" matches no child on
// purpose, so entering RocketEnter has one track to complain about. RocketEnter is used as a
// trigger on two transitions: from Hidden it starts the entrance, but from ResetObject it only
// leads back to Hidden, so after a reset it must be set twice to play the entrance again.
constexpr const char* kTile = R"({ "objects": [
  { "name": "Button", "components": [
      { "type": "Test::Holder", "onPing": [
          { "target": "#tile", "component": "engine::Animator", "call": "SetTrigger",
            "args": ["RocketEnter"] } ] } ] },
  { "name": "Tile", "id": "tile", "components": [
      { "type": "engine::Animator", "defaultState": "Hidden",
        "states": [
          { "name": "Hidden", "tracks": [
              { "path": "Pivot", "property": "LocalPosition",
                "keys": [ { "time": 0, "value": [0, -10, 0] } ] } ] },
          { "name": "RocketEnter", "tracks": [
              { "path": "Pivot", "property": "LocalPosition", "ease": "OutQuad",
                "keys": [ { "time": 0, "value": [0, -10, 0] }, { "time": 0.5, "value": [0, 0, 0] } ] },
              { "path": "Tick", "property": "Active",
                "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.25, "value": [1, 0, 0] } ] },
              { "path": "Missing", "property": "LocalScale",
                "keys": [ { "time": 0, "value": [1, 1, 1] } ] } ] },
          { "name": "Win", "next": "Shown", "tracks": [
              { "path": "Pivot", "property": "LocalScale",
                "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 0.2, "value": [1.5, 1.5, 1.5] },
                          { "time": 0.4, "value": [1, 1, 1] } ] } ] },
          { "name": "Shown" },
          { "name": "Spin", "loop": true, "tracks": [
              { "path": "Pivot", "property": "LocalRotation",
                "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 0, 360] } ] } ] },
          { "name": "ResetObject", "tracks": [
              { "path": "Pivot", "property": "LocalPosition",
                "keys": [ { "time": 0, "value": [0, -10, 0] } ] } ] } ],
        "transitions": [
          { "from": "Hidden", "to": "RocketEnter", "trigger": "RocketEnter" },
          { "from": "RocketEnter", "to": "Win", "trigger": "win" },
          { "from": "Shown", "to": "Spin", "trigger": "toMiniGame" },
          { "from": "Any", "to": "ResetObject", "trigger": "ResetObject" },
          { "from": "ResetObject", "to": "Hidden", "trigger": "RocketEnter" } ] } ],
    "children": [ { "name": "Pivot" }, { "name": "Tick" } ] } ] })";

// Members are initialised in the order they are declared: the world, then the scene, then
// references to objects inside it. Moving a reference above `scene` would look for its object
// before anything is loaded.
class AnimatorTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::Scene& scene = t.LoadScene(kTile);
    engine::Animator& animator = *t.Find("Tile").GetComponent<engine::Animator>();
    engine::Transform& pivot = t.Find("Pivot").GetTransform();
    engine::SceneObject& tick = t.Find("Tick");
};

TEST_F(AnimatorTest, ATriggerBoundInSceneDataStartsItsStatesClip) {
    EXPECT_TRUE(t.DiagnosticLines().empty());
    t.Step();
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_EQ(pivot.LocalPosition(), Vector3(0, -10, 0));

    // The call goes through the binding in the scene data (target id, component, method name,
    // argument), not through the Animator's C++ interface. The transition happens within the call;
    // no step is needed before the new state shows.
    t.Find("Button").GetComponent<Holder>()->onPing.Invoke();
    EXPECT_EQ(animator.CurrentState(), "RocketEnter");
    EXPECT_FALSE(animator.IsTriggerSet("RocketEnter"));  // used up by the transition
    ASSERT_EQ(t.LogLines().size(), 1u);                  // the track whose object is missing
    EXPECT_NE(t.LogLines()[0].find("'Missing'"), std::string::npos) << t.LogLines()[0];
    t.Step();
    // After one step the clip is 1/60 s in. A value mixed between the keys would be about 0.07
    // here, and that must not count as active.
    EXPECT_FALSE(tick.ActiveSelf());
    // Together with the step above this makes 15 steps of 1/60 s, half of the 0.5 s clip. Out-quad
    // gives 1 - (1 - 0.5)^2 = 0.75, so y = -10 + 0.75 * 10 = -2.5.
    t.Step(14);                                          // 0.25 s in
    EXPECT_NEAR(pivot.LocalPosition().y, -2.5f, 1e-3f);  // out-quad halfway
    EXPECT_TRUE(tick.ActiveSelf());
    // This reaches the last key at 0.5 s. RocketEnter neither loops nor names a next state, so its
    // clip is over and Pivot keeps the final value.
    t.Advance(0.25);
    EXPECT_EQ(pivot.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(animator.Clip().IsActive());
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionFromTheCurrentStateUnlessItIsReset) {
    // "win" leads only from RocketEnter: set in Hidden, it waits.
    animator.SetTrigger("win");
    // No step has run yet: loading the scene is enough to enter the default state.
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_TRUE(animator.IsTriggerSet("win"));
    // Without this reset, entering RocketEnter below would use the waiting "win" at once and the
    // state would already be Win.
    animator.ResetTrigger("win");
    animator.SetTrigger("RocketEnter");
    EXPECT_EQ(animator.CurrentState(), "RocketEnter");

    // Not reset, it is used as soon as its state is entered.
    animator.SetTrigger("ResetObject");
    EXPECT_EQ(animator.CurrentState(), "ResetObject");
    animator.SetTrigger("win");
    // ResetObject has no transition for "win", so that one stays set. "RocketEnter" is used up by
    // the move to Hidden and does not carry on through Hidden's own transition for the same
    // trigger.
    animator.SetTrigger("RocketEnter");
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    // One call, two transitions: Hidden to RocketEnter by this trigger, then on to Win by the
    // "win" that has been waiting.
    animator.SetTrigger("RocketEnter");
    EXPECT_EQ(animator.CurrentState(), "Win");
    EXPECT_FALSE(animator.IsTriggerSet("win"));
}

TEST_F(AnimatorTest, AClipThatEndsEntersItsNextStateAndALoopingClipRepeats) {
    animator.SetTrigger("RocketEnter");
    // The entrance clip has had no time to play; a trigger does not wait for the current clip to
    // end.
    animator.SetTrigger("win");
    t.Advance(0.2);
    EXPECT_NEAR(pivot.LocalScale().x, 1.5f, 1e-3f);
    // At 0.4 s the Win clip ends and its "next" leads to Shown without a trigger. Shown has no
    // tracks, so the scale stays at the last key of Win.
    t.Advance(0.2);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    EXPECT_EQ(pivot.LocalScale(), Vector3(1, 1, 1));

    animator.SetTrigger("toMiniGame");
    EXPECT_EQ(animator.CurrentState(), "Spin");
    // Two whole turns and a quarter: 2.25 * 360 = 810 degrees, which is 90 once the full turns are
    // taken off.
    t.Advance(2.25);
    EXPECT_NEAR(pivot.LocalEulerAngles().z, 90.0f, 1e-2f);
    EXPECT_TRUE(animator.Clip().IsPlaying());
}

TEST_F(AnimatorTest, DeactivationStopsTheClipAndReactivationEntersTheDefaultState) {
    animator.SetTrigger("RocketEnter");
    t.Advance(0.25);
    t.Find("Tile").SetActive(false);
    const Vector3 stopped = pivot.LocalPosition();
    // The transition for this trigger starts from "Any" and would be taken at once on an active
    // tile, so only the inactivity holds it back.
    animator.SetTrigger("ResetObject");  // waits while inactive
    t.Advance(1.0);
    EXPECT_EQ(pivot.LocalPosition(), stopped);
    EXPECT_EQ(animator.CurrentState(), "RocketEnter");

    t.Find("Tile").SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "ResetObject");  // default state, then the waiting trigger
    t.Step();
    // Hidden and ResetObject both put Pivot at y = -10, so it is the state name checked above that
    // tells them apart.
    EXPECT_EQ(pivot.LocalPosition(), Vector3(0, -10, 0));
}

TEST_F(AnimatorTest, BadClipDataIsReportedByFieldAndTheRestLoads) {
    // This scene names no default state, so its single state is entered. The empty path means the
    // Animator's own object, and "Colour" is the one bad field: it costs a single diagnostic, and
    // the track's keys still play.
    t.LoadScene(R"({ "objects": [ { "name": "A", "components": [
        { "type": "engine::Animator", "states": [
            { "name": "S", "tracks": [ { "path": "", "property": "Colour", "ease": "OutQuad",
                                         "keys": [ { "time": 0, "value": [2, 2, 2] } ] } ] } ] } ] } ] })");
    ASSERT_EQ(t.DiagnosticLines().size(), 1u);
    EXPECT_NE(t.DiagnosticLines()[0].find("property"), std::string::npos) << t.DiagnosticLines()[0];
    // The object has to be looked up again, since the fixture's references belong to the scene
    // loaded before.
    auto& a = *t.Find("A").GetComponent<engine::Animator>();
    EXPECT_EQ(a.CurrentState(), "S");
    t.Step();
    EXPECT_EQ(t.Find("A").GetTransform().LocalPosition(),
              Vector3(2, 2, 2));  // the default property
}

}  // namespace
}  // namespace test
