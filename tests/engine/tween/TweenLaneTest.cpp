// Tweens written straight into their targets (floats, alphas, colours, positions, scales) play
// exactly as the same tweens through a getter and a setter: the same value every frame, the
// same end, in the order the animations were made.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "tests/support/Expect.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::TweenSequence;
using engine::Vector3;

class TweenLaneTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::TweenService& tweens = t.world.GetService<engine::TweenService>();
    engine::SceneObject& owner = t.world.CreateObject("Owner");
};

// How a pair of tweens (one written straight, one through its setter) is set up and handled.
struct Handling {
    const char* name;
    float duration;
    Ease ease;
    int loops;
    LoopType type;
    // Frames at which both are paused, played again, killed (completing or not); -1 never.
    int pauseAt = -1, playAt = -1, killAt = -1;
    bool completeOnKill = false;
};

const Handling kHandlings[] = {
    {"OnceOutQuad", 1.0f, Ease::Unset, 1, LoopType::Restart},
    {"OnceBounce", 0.7f, Ease::OutBounce, 1, LoopType::Restart},
    {"RestartThrice", 0.4f, Ease::InOutSine, 3, LoopType::Restart},
    {"YoyoForEver", 0.3f, Ease::Linear, -1, LoopType::Yoyo},
    {"AddingUp", 0.25f, Ease::OutBack, 4, LoopType::Incremental},
    {"PausedAndPlayedAgain", 1.0f, Ease::Linear, 1, LoopType::Restart, 10, 40},
    {"KilledHalfway", 1.0f, Ease::Linear, 1, LoopType::Restart, -1, -1, 20, false},
    {"CompletedEarly", 1.0f, Ease::InQuad, 2, LoopType::Yoyo, -1, -1, 20, true},
    {"NoDuration", 0.0f, Ease::Linear, 5, LoopType::Restart},
};

class TweenLanePairs : public TweenLaneTest, public ::testing::WithParamInterface<Handling> {};

TEST_P(TweenLanePairs, PlayFrameForFrameAsThroughASetter) {
    const Handling& h = GetParam();
    float straight = 2, through = 2;
    int straightEnds = 0, throughEnds = 0;
    TweenSequence a = tweens.FloatTo(owner, straight, 7.0f, h.duration)
                          .SetEase(h.ease)
                          .SetLoops(h.loops, h.type)
                          .OnComplete([&] { ++straightEnds; });
    TweenSequence b =
        tweens
            .To<float>(
                owner, [&] { return through; }, [&](float v) { through = v; }, 7.0f, h.duration)
            .SetEase(h.ease)
            .SetLoops(h.loops, h.type)
            .OnComplete([&] { ++throughEnds; });
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == h.pauseAt) a.Pause(), b.Pause();
        if (frame == h.playAt) a.Play(), b.Play();
        if (frame == h.killAt) a.Kill(h.completeOnKill), b.Kill(h.completeOnKill);
        t.Step();
        ASSERT_EQ(straight, through) << "frame " << frame;
        ASSERT_EQ(straightEnds, throughEnds) << "frame " << frame;
        ASSERT_EQ(a.IsActive(), b.IsActive()) << "frame " << frame;
        ASSERT_EQ(a.Elapsed(), b.Elapsed()) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Handlings, TweenLanePairs, ::testing::ValuesIn(kHandlings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenLaneTest, AlphasAndColoursReachTheirEndAndTheTextFormNamesThem) {
    Color faded{1, 0.5f, 0.25f, 1}, tinted{0, 0, 0, 1};
    TweenSequence fade = tweens.FadeTo(owner, faded, 0.0f, 1.0f).SetEase(Ease::Linear);
    TweenSequence tint =
        tweens.ColorTo(owner, tinted, {1, 0.5f, 0, 0.5f}, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(fade.ToString().rfind("Fade#", 0), 0u) << fade.ToString();
    EXPECT_EQ(tint.ToString().rfind("Color#", 0), 0u) << tint.ToString();
    t.Advance(0.5);
    EXPECT_NEAR(faded.a, 0.5f, 1e-4f);
    EXPECT_EQ(faded.r, 1.0f);  // only the alpha moves
    EXPECT_NEAR(tinted.r, 0.5f, 1e-4f);
    EXPECT_NEAR(tinted.a, 0.75f, 1e-4f);
    t.Advance(0.5);
    EXPECT_EQ(faded.a, 0.0f);
    EXPECT_EQ(tinted, (Color{1, 0.5f, 0, 0.5f}));
    EXPECT_FALSE(fade.IsActive() || tint.IsActive());
}

TEST_F(TweenLaneTest, AValueWhoseOwnerIsDestroyedIsNeverWrittenAgain) {
    auto& doomed = t.world.CreateObject("Doomed");
    float value = 0;
    int ends = 0;
    TweenSequence tween = tweens.FloatTo(doomed, value, 1.0f, 1.0f).OnComplete([&] { ++ends; });
    t.Advance(0.5);
    t.world.Destroy(doomed);
    const float before = value;
    t.Advance(1.0);
    EXPECT_EQ(value, before);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Two tweens on one target: whichever was made later writes last every frame, whatever its
// kind; and callbacks of tweens ending in the same frame run in the order they were made.
TEST_F(TweenLaneTest, TheLaterMadeWinsAndEndsRunInTheOrderMade) {
    engine::Transform& box = owner.GetTransform();
    std::string ends;
    tweens.LocalMove(box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ends += "a"; });
    tweens
        .To<Vector3>(
            owner, [&] { return box.LocalPosition(); }, [&](Vector3 v) { box.SetLocalPosition(v); },
            Vector3{0, 10, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ends += "b"; });
    float value = 0;
    tweens.FloatTo(owner, value, 1.0f, 1.0f).OnComplete([&] { ends += "c"; });
    tweens.Scale(box, {2, 2, 2}, 1.0f).OnComplete([&] { ends += "d"; });
    t.Advance(0.5);
    // The setter's tween started from where the move had put the box in the first frame.
    EXPECT_NEAR(box.LocalPosition().y, 5.0f, 0.2f);
    t.Advance(0.5);
    EXPECT_EQ(ends, "abcd");
    ExpectNear(box.LocalPosition(), {0, 10, 0}, 1e-4f);
}

TEST_F(TweenLaneTest, ATweenPlacedInASequencePlaysThereAsItWouldAlone) {
    float value = 0;
    engine::Transform& box = owner.GetTransform();
    TweenSequence s = tweens.Sequence()
                          .Append(tweens.FloatTo(owner, value, 4.0f, 1.0f).SetEase(Ease::Linear))
                          .Append(tweens.LocalMove(box, {0, 3, 0}, 1.0f).SetEase(Ease::Linear));
    t.Advance(0.5);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    t.Advance(1.0);
    EXPECT_EQ(value, 4.0f);
    EXPECT_NEAR(box.LocalPosition().y, 1.5f, 1e-3f);
    t.Advance(0.5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(box.LocalPosition(), Vector3(0, 3, 0));
}

// A callback that kills, pauses or makes tweens in the middle of an advance changes only what
// comes after it: a killed tween writes nothing more, a new one waits for the next frame.
TEST_F(TweenLaneTest, CallbacksDuringAnAdvanceActOnTheTweensAfterThem) {
    float first = 0, killed = 0, made = 0;
    TweenSequence victim;
    tweens.FloatTo(owner, first, 1.0f, 0.5f).OnComplete([&] {
        victim.Kill();
        for (int i = 0; i < 100; ++i)  // enough to move the lane's storage
            tweens.FloatTo(owner, made, 1.0f, 1.0f);
    });
    victim = tweens.FloatTo(owner, killed, 1.0f, 1.0f).SetEase(Ease::Linear);
    t.Advance(0.5);
    const float atKill = killed;
    EXPECT_EQ(first, 1.0f);
    EXPECT_NEAR(atKill, 29.0f / 60.0f, 1e-4f);  // not written in the frame it was killed
    EXPECT_EQ(made, 0.0f);
    t.Step();
    EXPECT_EQ(killed, atKill);
    EXPECT_GT(made, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 100);
}

}  // namespace
}  // namespace test
