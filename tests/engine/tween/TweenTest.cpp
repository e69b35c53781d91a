// Single tweens: timing, eases, snapping, punch, jump, rotations, loops, kill and pause, safe
// mode. Stepped at 60 frames a second.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenSequence;
using engine::Vector3;

// The comparison is exact, so 2.9999998 fails because it rounds to 3. A snapped position has to be
// written as a whole number, not just come near one.
bool IsWhole(Vector3 v) {
    return v.x == std::round(v.x) && v.y == std::round(v.y) && v.z == std::round(v.z);
}

// Starts a half-second move before its first frame.
class Starter : public engine::SceneComponent {
public:
    TweenSequence started;

protected:
    void Start() override {
        // The handle is assigned while a frame is running, so a test may read `started` only after
        // the first step. Before that it holds no tween.
        started = GetWorld().GetService<engine::TweenService>().LocalMove(GetTransform(), {1, 0, 0},
                                                                          0.5f);
    }
};

// Members initialise in declaration order, and each later one is taken from an earlier one: the
// world first, then the service and the box, then the box's transform. Keep that order when adding
// members. GoogleTest builds a new fixture for each test, so the box starts afresh.
class TweenTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::TweenService& tweens = t.world.GetService<engine::TweenService>();
    engine::SceneObject& box = t.world.CreateObject("Box");
    engine::Transform& transform = box.GetTransform();

    // A float tween from 0 to 1 written into `value`.
    TweenSequence Float(float& value, float duration) {
        // Both lambdas hold a reference to `value`, so the variable must stay at the same address
        // for as long as the tween may run.
        return tweens.To<float>(
            box.Id(), [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration);
    }
};

TEST_F(TweenTest, EachEaseShapesTheProgressAndEndsExactlyOnTime) {
    struct Case {
        Ease ease;
        float atQuarter, atHalf;
    };
    // Worked rows: InQuad at a quarter is 0.25 squared, 0.0625; OutQuad is 1 - 0.75 squared,
    // 0.4375; InOutCubic is 4 x 0.25 cubed, 0.0625. The Back and Elastic rows go below 0 or above
    // 1, so clamping the eased progress would break them.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InSine, 0.076120f, 0.292893f},
        {Ease::OutSine, 0.382683f, 0.707107f},
        {Ease::InOutSine, 0.146447f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InBack, -0.064137f, -0.087698f},
        {Ease::OutBack, 0.817410f, 1.087697f},
        {Ease::InOutBack, -0.099682f, 0.5f},
        {Ease::InElastic, -0.005524f, -0.015625f},
        {Ease::OutElastic, 0.911612f, 1.015625f},
        {Ease::InOutElastic, 0.011969f, 0.5f},
        {Ease::InBounce, 0.027344f, 0.234375f},
        {Ease::OutBounce, 0.472656f, 0.765625f},
        {Ease::InOutBounce, 0.117188f, 0.5f},
        {Ease::Unset, 0.4375f, 0.75f},  // the default
    };
    // Sized before any tween is made: the setters refer to these elements, and growing the vector
    // later could move them and leave the references dangling.
    std::vector<float> values(cases.size(), 0.0f);
    std::vector<TweenSequence> handles;
    for (std::size_t i = 0; i < cases.size(); ++i)
        handles.push_back(Float(values[i], 1.0f).SetEase(cases[i].ease));

    t.Advance(0.25);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(values[i], cases[i].atQuarter, 1e-4f)
            << "ease #" << static_cast<int>(cases[i].ease);
    // Advances add up, so this reaches 0.5 s and the next one reaches the full second.
    t.Advance(0.25);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(values[i], cases[i].atHalf, 1e-4f)
            << "ease #" << static_cast<int>(cases[i].ease);
    t.Advance(0.5);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Equality instead of a tolerance: the last frame must write the end value itself, even
        // for curves that overshoot on the way.
        EXPECT_EQ(values[i], 1.0f) << "ease #" << static_cast<int>(cases[i].ease);
        EXPECT_FALSE(handles[i].IsActive());
    }
}

TEST_F(TweenTest, ATweenCompletesOnceInTheFrameItsDurationIsReached) {
    int completions = 0;
    TweenSequence move =
        tweens.LocalMove(transform, {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    // Thirty frames are half of the second. Out-quad gives 1 - 0.5 squared = 0.75, hence 7.5 of
    // 10.
    t.Step(30);
    EXPECT_NEAR(transform.LocalPosition().x, 7.5f, 1e-3f);  // out-quad unless told otherwise
    // Frame 59 of 60, the last one in which the tween may still be active. The step after it must
    // write the end position, retire the handle and call back, all in one frame.
    t.Step(29);
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(completions, 0);
    t.Step();
    EXPECT_EQ(transform.LocalPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completions, 1);
    // Steps on past the end to show that the callback does not fire again.
    t.Step(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsFromThatMoment) {
    auto& starter = t.world.CreateObject("Starter").AddComponent<Starter>();
    t.Step();  // Start runs and makes the tween: 0.5 s from now
    // Together with the step above this makes 30 frames, but only 29 since the tween was made. If
    // the frame that made it were counted too, 0.5 s would already be up and the next check would
    // fail.
    t.Step(29);
    EXPECT_TRUE(starter.started.IsActive());
    t.Step();
    EXPECT_FALSE(starter.started.IsActive());
    EXPECT_EQ(starter.GetTransform().LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, SnappingKeepsEveryPositionOnWholeUnitsForTheWholeMove) {
    auto& parent = t.world.CreateObject("Parent");
    // The fractional offset separates world from local units: world x = 1 is local x = 0.75, so
    // snapping in the wrong space shows. Both 0.25 and 0.5 are exact in binary, so the conversion
    // adds no rounding error that IsWhole would reject.
    parent.GetTransform().SetPosition({0.25f, 0.5f, 0});
    box.SetParent(&parent, false);
    struct Case {
        bool world, snapping;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.world ? "world" : "local") + (c.snapping ? ", snapping" : ""));
        // Starts off the grid and resets what the previous case left, so a first frame that was
        // not snapped would be noticed.
        transform.SetLocalPosition({0.4f, 0, 0});
        const Vector3 end{7, 3, 0};
        TweenSequence move = c.world ? tweens.Move(transform, end, 1.0f, c.snapping)
                                     : tweens.LocalMove(transform, end, 1.0f, c.snapping);
        bool allWhole = true;
        while (move.IsActive()) {
            t.Step();
            // Checked after the step, so the landing frame counts as well. One fractional frame
            // turns the flag false for good.
            allWhole &= IsWhole(c.world ? transform.Position() : transform.LocalPosition());
        }
        // Works in both directions: the case without snapping must leave the whole units at least
        // once, which shows that the flag really makes the difference.
        EXPECT_EQ(allWhole, c.snapping);
        ExpectNear(c.world ? transform.Position() : transform.LocalPosition(), end, 1e-5f);
    }
}

TEST_F(TweenTest, APunchSwingsWithinItsElasticityAndComesBackToRest) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case c : {Case{10, 1.0f}, Case{5, 0.0f}, Case{3, 0.5f}}) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato) + ", elasticity " +
                     std::to_string(c.elasticity));
        transform.SetLocalScale({1, 1, 1});
        TweenSequence punch =
            tweens.PunchScale(transform, {0.5f, 0.5f, 0}, 1.0f, c.vibrato, c.elasticity);
        // Both start at 0, the rest position, so a punch that never swings back leaves `lowest` at
        // 0.
        float highest = 0, lowest = 0;
        while (punch.IsActive()) {
            t.Step();
            // Turns the scale into a share of the punch: 1.5 gives 1, the full punch, and 0.75
            // gives -0.5, half of it the other way.
            const float share = (transform.LocalScale().x - 1.0f) / 0.5f;
            highest = std::max(highest, share);
            lowest = std::min(lowest, share);
            // The punch has no z part, so z must not move at all, not even by rounding.
            EXPECT_EQ(transform.LocalScale().z, 1.0f);
        }
        EXPECT_GT(highest, 0.5f);
        EXPECT_LE(highest, 1.0f + 1e-4f);
        EXPECT_GE(lowest, -c.elasticity - 1e-4f);
        // Skipped for elasticity 0, where no backward swing is expected. For 0.5 the lowest share
        // has to lie between -0.5 and -0.125.
        if (c.elasticity > 0) {
            EXPECT_LT(lowest, -0.25f * c.elasticity);
        }
        EXPECT_EQ(transform.LocalScale(), Vector3(1, 1, 1));
    }
    // No duration, no swing: nothing is made and nothing completes.
    int completions = 0;
    TweenSequence none = tweens.PunchScale(transform, {0.5f, 0.5f, 0}, 0.0f, 10, 1.0f);
    // Adding a callback to an empty handle has to be harmless, since callers chain it without
    // checking first.
    none.OnComplete([&] { ++completions; });
    t.Step();
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(transform.LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, AJumpArcsTheGivenTimesAndLandsOnTheEnd) {
    // Two jumps in 60 frames take 30 each, so the tops fall on frames 15 and 45 and the touch-down
    // between them on frame 30, at x = 2 of 4. That needs the linear ease; the default out-quad
    // would shift those frames.
    tweens.Jump(transform, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    float highest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        t.Step();
        const Vector3 p = transform.Position();
        highest = std::max(highest, p.y);
        EXPECT_GE(p.y, 0.0f);
        if (frame == 15 || frame == 45) {
            EXPECT_NEAR(p.y, 2.0f, 1e-3f) << frame;  // tops
        }
        if (frame == 30) ExpectNear(p, {2, 0, 0}, 1e-3f);  // between
    }
    EXPECT_LE(highest, 2.0f + 1e-4f);
    EXPECT_EQ(transform.Position(), Vector3(4, 0, 0));
}

// The signed short way from one angle to another, in (-180, 180].
float Short(float from, float to) {
    // fmod keeps the sign of its first argument, so the result lies between -360 and 360 and a
    // single correction is enough. From 350 to 10 it gives -340, which becomes 20; from 0 to 270
    // it gives 270, which becomes -90.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TEST_F(TweenTest, LocalEulerRotationTakesTheShortWayRound) {
    struct Case {
        float from, to, halfway;
    };
    for (const Case c :
         {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, 270, 315}, Case{90, 180, 135}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        transform.SetLocalEulerAngles({0, 0, c.from});
        tweens.LocalRotate(transform, {0, 0, c.to}, 1.0f).SetEase(Ease::Linear);
        // Signed, so the bounds below work in either direction: from 10 to 350 it is -20, and each
        // frame must have turned between -20 and 0. Going the long way would leave that range at
        // once.
        const float way = Short(c.from, c.to);
        for (int frame = 1; frame <= 60; ++frame) {
            t.Step();
            const float turned = Short(c.from, transform.LocalEulerAngles().z);
            EXPECT_GE(turned, std::min(0.0f, way) - 1e-2f);
            EXPECT_LE(turned, std::max(0.0f, way) + 1e-2f);
            if (frame == 30) {
                // Measured as a turn, not as a difference of numbers: an angle expected at 0 may
                // read back as 359.999, which is only 0.001 away.
                EXPECT_NEAR(Short(c.halfway, transform.LocalEulerAngles().z), 0, 1e-2f);
            }
        }
        EXPECT_NEAR(Short(c.to, transform.LocalEulerAngles().z), 0, 1e-3f);
    }
}

TEST_F(TweenTest, WorldRotationSlerpsToTheTargetUnderARotatedParent) {
    auto& parent = t.world.CreateObject("Parent");
    parent.GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, 30}));
    box.SetParent(&parent, false);
    const engine::Quaternion end = engine::Quaternion::Euler({0, 0, 120});
    tweens.Rotate(transform, end, 1.0f).SetEase(Ease::Linear);
    t.Advance(0.5);
    // Half of the 90 degrees between 30 and 120 is 45, so the world angle reads 75.
    EXPECT_NEAR(transform.EulerAngles().z, 75.0f, 1e-2f);  // from 30 towards 120
    t.Advance(0.5);
    // Compares the angle between the rotations and not their components, because a quaternion and
    // its negative stand for the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(transform.Rotation(), end), 0.0f, 1e-2f);
}

TEST_F(TweenTest, LoopsRepeatRestartingGoingBackAndForthOrAddingUp) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAQuarter, atEnd;
    };
    // At 1.25 s each looping tween is a quarter into its second pass: Restart shows 0.25, Yoyo
    // runs back from 1 to 0.75, and Incremental adds to the first pass for 1.25. An odd number of
    // Yoyo passes ends at 1 and an even number at 0; three Incremental passes add up to 3.
    const std::vector<Case> cases = {
        {LoopType::Restart, 3, 0.25f, 1.0f}, {LoopType::Yoyo, 3, 0.75f, 1.0f},
        {LoopType::Yoyo, 2, 0.75f, 0.0f},    {LoopType::Incremental, 3, 1.25f, 3.0f},
        {LoopType::Restart, 0, 1.0f, 1.0f},  // 0 plays once, like 1
    };
    std::vector<float> values(cases.size(), 0.0f);
    std::vector<TweenSequence> handles;
    for (std::size_t i = 0; i < cases.size(); ++i)
        handles.push_back(
            Float(values[i], 1.0f).SetEase(Ease::Linear).SetLoops(cases[i].loops, cases[i].type));
    t.Advance(1.25);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(values[i], cases[i].atOneAndAQuarter, 1e-4f) << "case " << i;
    // Brings the total to 3 s, the length of the longest cases. The shorter ones ended earlier and
    // must still hold their end values.
    t.Advance(1.75);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(values[i], cases[i].atEnd, 1e-5f) << "case " << i;
        EXPECT_FALSE(handles[i].IsActive()) << "case " << i;
    }
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletes) {
    float value = 0;
    int completions = 0;
    TweenSequence loop =
        Float(value, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { ++completions; });
    // An endless tween has no total length and reports -1 instead.
    EXPECT_EQ(loop.Duration(), -1.0f);
    // Ten full passes and a quarter of the eleventh, so the value is 0.25 and none of the passes
    // has called OnComplete.
    t.Advance(10.25);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    loop.Kill(true);  // there is no end to jump to: it just stops
    EXPECT_FALSE(loop.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedTo) {
    struct Case {
        const char* name;
        bool kill, complete;
        float x;
        int completions;
    };
    // The kill comes halfway through a linear move, so a plain one leaves x at 5, while Kill(true)
    // jumps to 10 and fires the callback. The last row gets to 10 by itself.
    for (const Case c : {Case{"Kill()", true, false, 5, 0}, Case{"Kill(true)", true, true, 10, 1},
                         Case{"no kill", false, false, 10, 1}}) {
        SCOPED_TRACE(c.name);
        transform.SetLocalPosition({0, 0, 0});
        int completions = 0;
        TweenSequence move =
            tweens.LocalMove(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
                ++completions;
            });
        t.Advance(0.5);
        if (c.kill) move.Kill(c.complete);
        // Longer than the half second that was left, so a killed tween that kept running would
        // move on and be caught.
        t.Advance(1.0);
        EXPECT_FALSE(move.IsActive());
        EXPECT_NEAR(transform.LocalPosition().x, c.x, 1e-3f);
        EXPECT_EQ(completions, c.completions);
        move.Kill(true);  // a second kill on a gone handle does nothing
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, APausedTweenHoldsAndTheWorldHasNothingToRunForIt) {
    TweenSequence move = tweens.LocalMove(transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(t.world.HasScheduledWork());
    t.Advance(0.5);
    move.Pause();
    t.Advance(1.0);
    EXPECT_NEAR(transform.LocalPosition().x, 5.0f, 1e-3f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(t.world.HasScheduledWork());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(move.ToString().rfind("LocalMove#", 0), 0u) << move.ToString();

    move.Play();
    // Thirty frames ran before the pause, so thirty remain: active after 29, done one later. The
    // second spent paused must not count.
    t.Step(29);
    EXPECT_TRUE(move.IsActive());
    t.Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(transform.LocalPosition().x, 10.0f);
    EXPECT_FALSE(t.world.HasScheduledWork());
}

TEST_F(TweenTest, InSafeModeADestroyedTargetStopsItsTweenQuietly) {
    // Three tweens lose something here: one its target, one the owner of its getter and setter,
    // and one only the owner of its completion callback.
    auto& other = t.world.CreateObject("Other");
    auto& owner = t.world.CreateObject("Owner");
    int completions = 0, writes = 0;
    float value = 0;
    TweenSequence move =
        tweens.LocalMove(other.GetTransform(), {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    TweenSequence fade = tweens.To<float>(
        owner, [&] { return value; }, [&](float v) { value = v, ++writes; }, 1.0f, 1.0f);
    // Its target lives; the owner of its callback does not.
    tweens.LocalMove(transform, {1, 0, 0}, 1.0f).OnComplete(owner, [&] { ++completions; });
    t.Advance(0.5);
    t.world.Destroy(other);
    t.world.Destroy(owner);
    // Taken after both Destroy calls and before the next step, so even a single write in the frame
    // after the destruction would be noticed.
    const int writesBefore = writes;
    t.Advance(1.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(writes, writesBefore);
    // Both callbacks share the counter: the first tween never finished, and the third did finish
    // but its callback went with the owner.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(transform.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(t.LogLines().empty());  // errors only, and this is not one
}

TEST_F(TweenTest, WithSafeModeOffADestroyedTargetIsReportedAsAnError) {
    tweens.Initialize({.safeMode = false});
    auto& other = t.world.CreateObject("Other");
    tweens.Move(other.GetTransform(), {10, 0, 0}, 1.0f);
    // Lets the tween run for a frame first, so its target disappears in the middle of the move.
    t.Step();
    t.world.Destroy(other);
    t.Step();
    // An ASSERT, because the next line indexes the first log line and must not run on an empty
    // list.
    ASSERT_EQ(t.LogLines().size(), 1u);
    EXPECT_NE(t.LogLines()[0].find("Move#"), std::string::npos) << t.LogLines()[0];
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweensReachPropertiesThroughTheirGetterAndSetter) {
    engine::Color color{1, 0, 0, 1};
    engine::Vector2 offset{0, 0};
    // The getter and setter carry the whole colour although only alpha is tweened, from 1 to 0, so
    // the other channels have to be written back unchanged.
    tweens
        .FadeAlpha(
            box, [&] { return color; }, [&](engine::Color c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<engine::Vector2>(
            box, [&] { return offset; }, [&](engine::Vector2 v) { offset = v; }, {4, 2}, 1.0f)
        .SetEase(Ease::Linear);
    t.Advance(0.5);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    EXPECT_EQ(color.r, 1.0f);  // only the alpha moves
    EXPECT_NEAR(offset.x, 2.0f, 1e-3f);
    t.Advance(0.5);
    EXPECT_EQ(color, engine::Color(1, 0, 0, 0));
    EXPECT_EQ(offset, engine::Vector2(4, 2));
}

}  // namespace
}  // namespace test
