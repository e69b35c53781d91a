/*
 * Drives the move and rotate components through their named operations and checks positions,
 * completion events and log lines at exact frames. Each test loads a JSON scene, steps its world
 * and reads the result back from the transforms, the tween service's counts or the Log object. A
 * step lasts a sixtieth of a second, so a 0.5 s move takes 30 steps, counted from the frame in
 * which it was started. Calls made from test code fall between steps; one test starts its move
 * from a scripted cue inside a step instead.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "game/animation/MoveObject.h"
#include "game/animation/MoveObjectAnimation.h"
#include "game/animation/RotateObject.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// JSON for an event field that calls Hit on the object with the id "log", which Load puts in the
// scene. The log then holds the label and the frame, as in "curve@47".
std::string Hit(const std::string& label) {
    return R"([ { "target": "#log", "component": "Test::EventLog", "call": "Hit", "args": [")" +
           label + R"("] } ])";
}

// Compares exactly, so a rounded position passes and one merely close to whole units fails.
bool Whole(Vector3 v) {
    return v.x == std::round(v.x) && v.y == std::round(v.y) && v.z == std::round(v.z);
}

class MovementTest : public ::testing::Test {
protected:
    // Scenes name components by type string, so the test types are registered before a scene is
    // loaded.
    void SetUp() override { RegisterEventsTestTypes(); }

    // The log, a target at (12, 0, 0) and the given objects.
    void Load(const std::string& objects) {
        t.LoadScene(R"({ "objects": [
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Target", "transform": { "position": [12, 0, 0] } }, )" +
                    objects + " ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    template <class C>
    C& Of(const std::string& name) {
        return *t.Find(name).GetComponent<C>();
    }
    engine::Value Object(const std::string& name) { return engine::ObjectValue(&t.Find(name)); }
    engine::Transform& TransformOf(const std::string& name) { return t.Find(name).GetTransform(); }
    // Hands out the events logged since the last call and leaves the log empty, so a second Take
    // sees only newer ones.
    Lines Take() { return std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}); }
    engine::TweenService& Tweens() { return t.world.GetService<engine::TweenService>(); }

    TestWorld t;
};

// ---- MoveObject -------------------------------------------------------------------------------

// The mover sits under a parent at (2, 0, 0), so its world start is (3, 0, 0); the first leg's
// end is that plus the offset, taken as a local position.
TEST_F(MovementTest, ACurveMoveGoesUpThenToTheTargetGrowingOnWholeUnitsAndCompletesOnce) {
    // The cue starts the move in frame 2. The first leg takes 0.5 s, 30 frames, and ends in frame
    // 32 at (3, 0, 0) + (4, 6, 0) = (7, 6, 0), read as a local position. The second takes 0.25 s,
    // 15 frames, and ends in frame 47.
    Load(R"({ "name": "Far", "transform": { "position": [10.4, -3.7, 0] } },
      { "name": "Parent", "transform": { "position": [2, 0, 0] }, "children": [
        { "name": "Mover", "transform": { "position": [1, 0, 0] }, "components": [
          { "type": "Tumbalo::NewClass::MoveObject", "durationMoveCurve": 0.5,
            "durationMoveCurve2": 0.25, "scaleSize": 2, "addPosition": [4, 6, 0],
            "curveMoveCompleteEvent": )" +
         Hit("curve") + R"( },
          { "type": "Test::FrameScript", "cues": [ { "frame": 2, "call": [
            { "target": ".", "component": "Tumbalo::NewClass::MoveObject", "call": "CurveMove",
              "args": ["/Far"] } ] } ] } ] } ] })");
    engine::Transform& mover = TransformOf("Mover");
    for (int frame = 1; frame <= 60; ++frame) {
        t.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_TRUE(Whole(mover.LocalPosition()));
        EXPECT_TRUE(Whole(mover.Position()));
        // Growth belongs to the second leg: the scale stays 1 through frame 32, then climbs to
        // scaleSize in frame 47.
        if (frame <= 32) {
            ExpectNear(mover.LocalScale(), Vector3::One());
        } else if (frame < 47) {
            EXPECT_LT(mover.LocalScale().x, 2.0f);
        }
        if (frame == 32) {
            EXPECT_EQ(mover.LocalPosition(), (Vector3{7, 6, 0}));
        }
        if (frame >= 47) {
            // Far stands at (10.4, -3.7, 0), and rounding to whole units makes that (10, -4, 0).
            // Unlike the first leg's end, this one is a world position.
            EXPECT_EQ(mover.Position(), (Vector3{10, -4, 0}));
            EXPECT_EQ(mover.LocalScale(), (Vector3{2, 2, 2}));
        }
    }
    EXPECT_EQ(Take(), Lines{"curve@47"});

    // Activation undoes the curved move's growth.
    t.Find("Mover").SetActive(false);
    t.Find("Mover").SetActive(true);
    EXPECT_EQ(mover.LocalScale(), Vector3::One());
}

// The component keeps a handle to its newest move only. The second LinearMove replaces that handle
// without stopping the first tween, so the pause reaches the second while the first goes on to
// complete. A paused tween still counts as active, but not as playing.
TEST_F(MovementTest, ANewKeptMoveLeavesTheOldOneRunningAndPauseReachesOnlyTheNewest) {
    Load(R"({ "name": "Mover", "components": [ { "type": "Tumbalo::NewClass::MoveObject",
        "durationMove": 0.5, "linearMoveCompleteEvent": )" +
         Hit("linear") + " } ] }");
    auto& move = Of<Tumbalo::NewClass::MoveObject>("Mover");
    t.Step();
    ASSERT_TRUE(CallOperation(move, "LinearMove", {Object("Target")}));
    ASSERT_TRUE(CallOperation(move, "LinearMove", {Object("Target")}));
    ASSERT_TRUE(CallOperation(move, "PauseAnimation"));
    EXPECT_EQ(Tweens().ActiveCount(), 2);
    EXPECT_EQ(Tweens().PlayingCount(), 1);
    // Both moves were started after frame 1 and last 30 frames, so the unpaused one completes in
    // frame 31.
    t.Step(30);
    // The first completes; the paused one never does.
    EXPECT_EQ(Take(), Lines{"linear@31"});
    ExpectNear(TransformOf("Mover").Position(), {12, 0, 0});
    t.Step(60);
    EXPECT_EQ(Take(), Lines{});
}

// With 0.5 s a leg, linear and Yoyo, the looper is at 4 after 30 frames, halfway back at 2 after
// 45 and at 0 after 60. The other object stays at its end, and its tween is gone from the active
// count.
TEST_F(MovementTest, LoopLocalMoveGoesBackAndForthForEverAndLoopMoveVectorGoesOnce) {
    Load(R"({ "name": "Looper", "components": [ { "type": "Tumbalo::NewClass::MoveObject",
        "durationMove": 0.5, "ease": "Linear", "loopType": "Yoyo" } ] },
      { "name": "Once", "components": [ { "type": "Tumbalo::NewClass::MoveObject",
        "durationMove": 0.5 } ] })");
    t.Step();
    ASSERT_TRUE(CallOperation(Of<Tumbalo::NewClass::MoveObject>("Looper"), "LoopLocalMove",
                              {Vector3{0, 4, 0}}));
    ASSERT_TRUE(CallOperation(Of<Tumbalo::NewClass::MoveObject>("Once"), "LoopMoveVector",
                              {Vector3{0, 4, 0}}));
    t.Step(30);
    ExpectNear(TransformOf("Looper").LocalPosition(), {0, 4, 0});
    ExpectNear(TransformOf("Once").LocalPosition(), {0, 4, 0});
    t.Step(15);
    ExpectNear(TransformOf("Looper").LocalPosition(), {0, 2, 0});
    t.Step(15);
    ExpectNear(TransformOf("Looper").LocalPosition(), {0, 0, 0});
    ExpectNear(TransformOf("Once").LocalPosition(), {0, 4, 0});
    EXPECT_EQ(Tweens().ActiveCount(), 1);
}

// An empty Value stands for a missing target. CallOperation still returns true: the operation is
// found and called, and declines to move by itself.
TEST_F(MovementTest, MovesWithoutATargetDoNothing) {
    Load(R"({ "name": "Mover", "transform": { "position": [1, 2, 3] },
        "components": [ { "type": "Tumbalo::NewClass::MoveObject", "durationMove": 0.5 },
                        { "type": "Quirlo::NewClass::Utils::Events::MoveObjectAnimation" } ] })");
    t.Step();
    auto& move = Of<Tumbalo::NewClass::MoveObject>("Mover");
    for (const char* operation :
         {"LinearMove", "LinearMoveFrom", "CurveMove", "JumpMove", "SetPosition"})
        ASSERT_TRUE(CallOperation(move, operation, {engine::Value{}})) << operation;
    auto& chase = Of<Quirlo::NewClass::Utils::Events::MoveObjectAnimation>("Mover");
    ASSERT_TRUE(CallOperation(chase, "MoveTo", {engine::Value{}, 1.0f}));
    ASSERT_TRUE(CallOperation(chase, "MoveToPositionInMovement", {engine::Value{}, 1.0f}));
    t.Step(40);
    EXPECT_EQ(TransformOf("Mover").Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    // Only MoveObjectAnimation reports the missing target; the five MoveObject operations before
    // it leave no log line.
    EXPECT_EQ(t.LogLines(),
              (Lines{"MoveObjectAnimation '/Mover': MoveTo without a target; nothing moves",
                     "MoveObjectAnimation '/Mover': MoveToPositionInMovement without a target; "
                     "nothing moves"}));
}

// The kept handle is working state: scene data may read it but never write it.
TEST_F(MovementTest, TheKeptHandleReadsAsTextAndCannotBeAuthored) {
    // Load is not used here because it insists on a scene without diagnostics. The second argument
    // names the scene, which heads the diagnostic as "Bad.json".
    t.LoadScene(R"({ "objects": [ { "name": "Target" }, { "name": "Mover", "components": [
        { "type": "Tumbalo::NewClass::MoveObject", "durationMove": 1, "s": "Sequence#1" } ] } ] })",
                "Bad");
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Bad.json: /Mover: Tumbalo::NewClass::MoveObject.s: working state, read "
                    "only: scene data cannot set it"});
    auto& move = Of<Tumbalo::NewClass::MoveObject>("Mover");
    const engine::PropertyInfo& handle =
        *engine::TypeRegistry::Find("MoveObject")->FindProperty("s");
    EXPECT_EQ(std::get<std::string>(handle.get(move)), "");
    ASSERT_TRUE(CallOperation(move, "LinearMove", {Object("Target")}));
    // Searching backwards from position 0 tests for a prefix only, so the number after the # may
    // be anything.
    EXPECT_EQ(std::get<std::string>(handle.get(move)).rfind("Sequence#", 0), 0u);
}

// ---- MoveObjectAnimation ----------------------------------------------------------------------

TEST_F(MovementTest, TheChaseStepsFiveUnitsAFrameNeverOvershootingAndEndsOnTheTarget) {
    Load(R"({ "name": "Chaser", "components": [
        { "type": "Quirlo::NewClass::Utils::Events::MoveObjectAnimation" } ] })");
    t.Step();
    auto& chase = Of<Quirlo::NewClass::Utils::Events::MoveObjectAnimation>("Chaser");
    ASSERT_TRUE(CallOperation(chase, "MoveToPositionInMovement", {Object("Target"), 5.0f}));
    // The call itself takes the first step, so the chaser is at 5 before any frame has run. It
    // then reaches 10, and 12 rather than 15, because only 2 units are left.
    std::vector<float> along{TransformOf("Chaser").Position().x};
    std::vector<std::size_t> tasks{t.world.Tasks().Count()};
    for (int i = 0; i < 3; ++i) {
        t.Step();
        along.push_back(TransformOf("Chaser").Position().x);
        tasks.push_back(t.world.Tasks().Count());
    }
    EXPECT_EQ(along, (std::vector<float>{5, 10, 12, 12}));
    // The task is still counted in the frame that arrives at 12 and ends in the one after.
    EXPECT_EQ(tasks, (std::vector<std::size_t>{1, 1, 1, 0}));
}

TEST_F(MovementTest, TheChaseFollowsAMovingTarget) {
    Load(R"({ "name": "Chaser", "components": [
        { "type": "Quirlo::NewClass::Utils::Events::MoveObjectAnimation" } ] })");
    t.Step();
    ASSERT_TRUE(CallOperation(Of<Quirlo::NewClass::Utils::Events::MoveObjectAnimation>("Chaser"),
                              "MoveToPositionInMovement", {Object("Target"), 5.0f}));
    // The chaser is already at (5, 0, 0) from the step taken in the call. The target's new place
    // is 4 units away, less than a step of 5, so the next frame lands on it; a goal fixed at the
    // start would lead to (10, 0, 0).
    TransformOf("Target").SetPosition({5, 4, 0});
    t.Step();
    ExpectNear(TransformOf("Chaser").Position(), {5, 4, 0});
}

TEST_F(MovementTest, TheTimedMovePausesResumesAndStopsWhereItIs) {
    Load(R"({ "name": "Mover", "components": [
        { "type": "Quirlo::NewClass::Utils::Events::MoveObjectAnimation" } ] })");
    t.Step();
    auto& move = Of<Quirlo::NewClass::Utils::Events::MoveObjectAnimation>("Mover");
    // No move has been started, so there is nothing to pause; the call only leaves a log line with
    // an empty handle.
    ASSERT_TRUE(CallOperation(move, "PauseAnimation"));
    ASSERT_TRUE(CallOperation(move, "MoveTo", {Object("Target"), 1.0f}));
    t.Step(15);
    const Vector3 quarter = TransformOf("Mover").Position();
    EXPECT_EQ(quarter, (Vector3{3, 0, 0}));  // linear, on whole units
    ASSERT_TRUE(CallOperation(move, "PauseAnimation"));
    t.Step(20);
    EXPECT_EQ(TransformOf("Mover").Position(), quarter);
    ASSERT_TRUE(CallOperation(move, "ResumeAnimation"));
    t.Step(15);
    // The 20 paused frames do not count: 15 + 15 of 60 frames have played, half of the 12 units.
    EXPECT_EQ(TransformOf("Mover").Position(), (Vector3{6, 0, 0}));
    ASSERT_TRUE(CallOperation(move, "KillAnimation"));
    t.Step(60);
    EXPECT_EQ(TransformOf("Mover").Position(), (Vector3{6, 0, 0}));
    const Lines log = t.LogLines();
    // One line for each of the two pauses; resuming and killing log nothing.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "mysequence ");
    EXPECT_EQ(log[1].rfind("mysequence Sequence#", 0), 0u) << log[1];
}

// ---- RotateObject -----------------------------------------------------------------------------

TEST_F(MovementTest, RotationsTurnTheirObjectTransformAndALoopTowardsItselfStillRuns) {
    Load(R"({ "name": "Turned", "id": "turned", "rect": {} },
      { "name": "Aim", "rect": {}, "transform": { "rotation": [0, 0, 90] } },
      { "name": "Rotator", "components": [ { "type": "Tumbalo::NewClass::RotateObject",
          "objectTransform": "#turned", "time": 0.5, "initialRotation": [0, 0, 30] } ] },
      { "name": "Unset", "components": [ { "type": "Tumbalo::NewClass::RotateObject" } ] })");
    t.Step();
    auto& rotate = Of<Tumbalo::NewClass::RotateObject>("Rotator");
    ASSERT_TRUE(CallOperation(rotate, "Rotate", {Object("Aim")}));
    t.Step(30);
    ExpectNear(TransformOf("Turned").Rotation().EulerAngles(), {0, 0, 90});
    EXPECT_EQ(TransformOf("Rotator").Rotation().EulerAngles(), (Vector3{}));

    // Turned is both the object being turned and the goal, so start and end agree and no motion
    // can show. The tween count is the evidence that the loop runs, and being 1 it also shows that
    // the earlier Rotate is over.
    ASSERT_TRUE(CallOperation(rotate, "LoopRotation", {Object("Turned")}));
    t.Step(100);
    EXPECT_EQ(Tweens().ActiveCount(), 1);
    ExpectNear(TransformOf("Turned").Rotation().EulerAngles(), {0, 0, 90});

    // Takes effect within the call, without a step, and puts initialRotation on the object behind
    // objectTransform.
    ASSERT_TRUE(CallOperation(rotate, "ResetRotation"));
    ExpectNear(TransformOf("Turned").Rotation().EulerAngles(), {0, 0, 30});

    ASSERT_TRUE(CallOperation(Of<Tumbalo::NewClass::RotateObject>("Unset"), "SetRotationVector",
                              {engine::Quaternion::Euler({0, 0, 45})}));
    EXPECT_EQ(t.LogLines(), Lines{"RotateObject '/Unset': SetRotationVector without "
                                  "objectTransform; nothing turns"});
}

}  // namespace
}  // namespace test
