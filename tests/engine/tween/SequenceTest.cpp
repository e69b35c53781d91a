// Sequences: placing members, loops of members and of sequences, the sequence's own ease,
// callbacks, controls through member handles, safe mode and refused edits.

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

// Gives the tests one box to move and the tween service of a fresh world. Positions start at the
// origin, and callbacks append to one string, so that their order and number can be compared in a
// single check.
class SequenceTest : public ::testing::Test {
protected:
    TestWorld t;
    engine::TweenService& tweens = t.world.GetService<engine::TweenService>();
    engine::SceneObject& box = t.world.CreateObject("Box");
    engine::Transform& transform = box.GetTransform();
    std::string calls;

    // Linear easing keeps the expected values simple: halfway in time is halfway in space. Only
    // the end is given; the start is taken from where the box is when the tween begins to play.
    TweenSequence Move(Vector3 end, float duration = 1.0f) {
        return tweens.LocalMove(transform, end, duration).SetEase(Ease::Linear);
    }
    // Two legs on the same property: along x, then up along y.
    TweenSequence TwoLegs() {
        // The second leg ends at the x where the first one ends, so it moves along y alone,
        // provided it starts from there and not from the origin.
        return tweens.Sequence().Append(Move({10, 0, 0})).Append(Move({10, 10, 0}));
    }
};

TEST_F(SequenceTest, MembersPlayWhereTheyWerePlacedAndEachLegStartsWhereTheLastEnded) {
    // The timeline: the first move and the joined scale fill 0 to 1, the second move 1 to 2 and
    // the pause 2 to 2.5. The inserted callback sits at 0.5 and takes no time, and the appended
    // one sits at the very end.
    TweenSequence s = tweens.Sequence()
                          .Append(Move({10, 0, 0}))
                          .Join(tweens.Scale(transform, {2, 2, 2}, 1.0f).SetEase(Ease::Linear))
                          .Append(Move({10, 10, 0}))
                          .InsertCallback(0.5f, [&] { calls += "half "; })
                          .AppendInterval(0.5f)
                          .AppendCallback([&] { calls += "last "; })
                          .OnComplete([&] { calls += "done"; });
    EXPECT_EQ(s.Duration(), 2.5f);
    t.Advance(0.5);
    ExpectNear(transform.LocalPosition(), {5, 0, 0}, 1e-3f);
    ExpectNear(transform.LocalScale(), {1.5f, 1.5f, 1.5f}, 1e-3f);
    EXPECT_EQ(calls, "half ");
    t.Advance(1.0);
    // At 1.5 the second leg is half done. It started from (10, 0, 0), where the first leg had left
    // the box.
    ExpectNear(transform.LocalPosition(), {10, 5, 0}, 1e-3f);
    ExpectNear(transform.LocalScale(), {2, 2, 2}, 1e-3f);
    // This takes the head to 2.25, inside the pause: both moves are finished, but the callback
    // behind the pause has to wait.
    t.Advance(0.75);
    EXPECT_EQ(transform.LocalPosition(), Vector3(10, 10, 0));
    EXPECT_EQ(calls, "half ");
    t.Advance(0.25);
    EXPECT_EQ(calls, "half last done");
    EXPECT_FALSE(s.IsActive());
    // More time after the end must not run the callbacks again.
    t.Advance(1.0);
    EXPECT_EQ(calls, "half last done");
}

TEST_F(SequenceTest, AnEndlessLoopOnAMemberCountsOnceAndOnlyTheSequencesOwnLoopsRepeat) {
    // Alone, the endless yoyo goes back and forth for ever.
    auto& other = t.world.CreateObject("Other");
    tweens.LocalMove(other.GetTransform(), {4, 0, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
    // In a sequence without loops it plays once and stays at the end.
    int completions = 0;
    TweenSequence once =
        tweens.Sequence().Append(Move({4, 0, 0}).SetLoops(-1, LoopType::Yoyo)).OnComplete([&] {
            ++completions;
        });
    // The member's endless loop counts as one pass of 1 s; otherwise the sequence could have no
    // finite length and no completion.
    EXPECT_EQ(once.Duration(), 1.0f);
    t.Advance(2.0);
    EXPECT_EQ(transform.LocalPosition(), Vector3(4, 0, 0));
    EXPECT_FALSE(once.IsActive());
    EXPECT_EQ(completions, 1);
    // After 2 s the lone tween has gone out to 4 and come back to 0, while the member above stays
    // at 4.
    EXPECT_NEAR(other.GetTransform().LocalPosition().x, 0.0f, 1e-3f);

    // With endless yoyo loops of its own, the sequence carries it between the two ends.
    transform.SetLocalPosition({0, 0, 0});
    TweenSequence forever = tweens.Sequence()
                                .Append(Move({4, 0, 0}).SetLoops(-1, LoopType::Yoyo))
                                .SetLoops(-1, LoopType::Yoyo);
    // At 1.5 the sequence is half a second into its way back from 4, so x is 2; at 2.5 it is half
    // a second into the next way out, and x is 2 again.
    t.Advance(1.5);
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-3f);  // on the way back
    t.Advance(1.0);
    EXPECT_NEAR(transform.LocalPosition().x, 2.0f, 1e-3f);  // out again
    t.Advance(100.0);
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(SequenceTest, SequenceLoopsRestartGoBackwardsOrGoOnFromWhereTheyEnded) {
    struct Case {
        LoopType type;
        Vector3 atTwoAndAHalf, atEnd;
    };
    // One pass lasts 2 s, so at 2.5 the head is 0.5 into the second pass. Restart is halfway along
    // the first leg again, at (5, 0). Yoyo runs the second leg backwards and is halfway down, at
    // (10, 5). Incremental repeats the first leg from the (10, 10) where the first pass ended,
    // giving (15, 10).
    for (const Case c : {Case{LoopType::Restart, {5, 0, 0}, {10, 10, 0}},
                         Case{LoopType::Yoyo, {10, 5, 0}, {0, 0, 0}},
                         Case{LoopType::Incremental, {15, 10, 0}, {20, 20, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The case before left the box elsewhere, and the legs take their start from where it
        // stands.
        transform.SetLocalPosition({0, 0, 0});
        TweenSequence s = TwoLegs().SetLoops(2, c.type);
        EXPECT_EQ(s.Duration(), 4.0f);
        t.Advance(2.5);
        ExpectNear(transform.LocalPosition(), c.atTwoAndAHalf, 1e-3f);
        t.Advance(1.5);
        EXPECT_FALSE(s.IsActive());
        ExpectNear(transform.LocalPosition(), c.atEnd, 1e-5f);
    }
}

// One long frame may pass several members: they are updated in the order the head passes
// them, so the value left is the one of the member the head stops in.
TEST_F(SequenceTest, ALongFrameUpdatesMembersInTheOrderTheHeadPassesThem) {
    struct Case {
        LoopType type;
        Vector3 atThreeAndAHalf;
    };
    for (const Case c : {Case{LoopType::Restart, {10, 5, 0}}, Case{LoopType::Yoyo, {5, 0, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        transform.SetLocalPosition({0, 0, 0});
        TweenSequence s = TwoLegs().SetLoops(2, c.type);
        // Steps the world directly, so that 1.5 s pass in a single frame; Advance would split them
        // into many small ones.
        t.world.Step(1.5f);
        ExpectNear(transform.LocalPosition(), {10, 5, 0}, 1e-3f);
        // The head goes from 1.5 to 3.5. With Restart it ends 1.5 into the second pass, halfway up
        // the second leg. With Yoyo it comes back down that leg by 3.0 and is then halfway back
        // along the first, at (5, 0).
        t.world.Step(2.0f);  // over the turn and across both legs
        ExpectNear(transform.LocalPosition(), c.atThreeAndAHalf, 1e-3f);
        // Half a second of the sequence is left, which would otherwise go on moving the same box
        // in the next case.
        s.Kill();
    }
}

TEST_F(SequenceTest, ASequencesEaseShapesItsOwnTimelineOnTopOfItsMembersEases) {
    struct Case {
        bool setsEase;
        Ease sequenceEase, memberEase;
        float atHalf;
    };
    // The sequence's ease turns its time into a head position, and the member's ease is applied to
    // that. At half time InQuad gives 0.25, so a linear member is at 2.5; OutQuad then makes 1 -
    // 0.75 * 0.75 = 0.4375 of it, which is 4.375.
    for (const Case c : {Case{false, Ease::Linear, Ease::Linear, 5.0f},  // linear unless told
                         Case{true, Ease::InQuad, Ease::Linear, 2.5f},
                         Case{true, Ease::InQuad, Ease::OutQuad, 4.375f},
                         Case{true, Ease::Unset, Ease::Linear, 7.5f}}) {  // the default curve
        transform.SetLocalPosition({0, 0, 0});
        TweenSequence s = tweens.Sequence().Append(Move({10, 0, 0}).SetEase(c.memberEase));
        // Leaving the ease alone and setting it to Unset are different cases: the first stays
        // linear, the second asks for the default curve, which is at 0.75 by half time.
        if (c.setsEase) s.SetEase(c.sequenceEase);
        t.Advance(0.5);
        EXPECT_NEAR(transform.LocalPosition().x, c.atHalf, 1e-3f);
        t.Advance(0.5);
        EXPECT_EQ(transform.LocalPosition().x, 10.0f);
    }
}

TEST_F(SequenceTest, CallbacksRunOncePerPassOfTheHead) {
    struct Case {
        LoopType type;
        const char* expected;
    };
    // In the Yoyo case the head turns at a callback without running it twice: A and B on the way
    // out, only A on the way back, only B on the third pass. The other types jump back to the
    // start, so both run in all three passes.
    for (const Case c : {Case{LoopType::Restart, "ABABAB!"}, Case{LoopType::Yoyo, "ABAB!"},
                         Case{LoopType::Incremental, "ABABAB!"}}) {
        calls.clear();
        transform.SetLocalPosition({0, 0, 0});
        tweens.Sequence()
            .AppendCallback([&] { calls += "A"; })
            .Append(Move({1, 0, 0}))
            .AppendCallback([&] { calls += "B"; })
            .SetLoops(3, c.type)
            .OnComplete([&] { calls += "!"; });
        t.Advance(4.0);
        EXPECT_EQ(calls, c.expected) << static_cast<int>(c.type);
    }
}

TEST_F(SequenceTest, NestedSequencesPlayTheirLoopsInsideTheirParent) {
    TweenSequence inner = tweens.Sequence().Append(Move({10, 0, 0})).SetLoops(2, LoopType::Restart);
    TweenSequence outer = tweens.Sequence().Append(inner).Append(Move({10, 10, 0}));
    // Two passes of 1 s for the inner sequence plus the 1 s leg behind it.
    EXPECT_EQ(outer.Duration(), 3.0f);
    t.Advance(1.5);
    ExpectNear(transform.LocalPosition(), {5, 0, 0}, 1e-3f);  // the second loop of the inner one
    t.Advance(1.0);
    ExpectNear(transform.LocalPosition(), {10, 5, 0}, 1e-3f);
    t.Advance(0.5);
    EXPECT_EQ(transform.LocalPosition(), Vector3(10, 10, 0));
    EXPECT_FALSE(outer.IsActive());
    // The inner handle ends with its parent; it does not stay behind as a sequence of its own.
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, PauseAndKillOnAMemberHandleReachTheWholeSequence) {
    TweenSequence first = Move({10, 0, 0});
    int completions = 0;
    TweenSequence s = tweens.Sequence().Append(first).Append(Move({10, 10, 0})).OnComplete([&] {
        ++completions;
    });
    t.Advance(0.5);
    // A member has no playback of its own once placed, so a control on its handle acts on the
    // whole sequence.
    first.Pause();
    EXPECT_FALSE(s.IsPlaying());
    t.Advance(1.0);
    ExpectNear(transform.LocalPosition(), {5, 0, 0}, 1e-3f);
    EXPECT_NE(first.ToString().find("in a sequence"), std::string::npos) << first.ToString();
    s.Play();
    t.Advance(1.0);
    // The paused second does not count: 0.5 s before the pause and 1.0 s after it put the head at
    // 1.5.
    ExpectNear(transform.LocalPosition(), {10, 5, 0}, 1e-3f);
    first.Kill();
    EXPECT_FALSE(s.IsActive());
    t.Advance(2.0);
    ExpectNear(transform.LocalPosition(), {10, 5, 0}, 1e-3f);
    // A kill leaves the box where it was and does not count as completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(SequenceTest, ADestroyedMemberTargetStopsTheWholeSequenceQuietly) {
    auto& first = t.world.CreateObject("First");
    int completions = 0;
    TweenSequence s = tweens.Sequence()
                          .Append(tweens.LocalMove(first.GetTransform(), {10, 0, 0}, 1.0f))
                          .Append(Move({10, 0, 0}))
                          .OnComplete([&] { ++completions; });
    t.Advance(0.5);
    t.world.Destroy(first);
    t.Advance(2.0);
    EXPECT_FALSE(s.IsActive());
    // The second member's target is still alive, but it does not get its turn: losing one target
    // ends the sequence instead of skipping to the next member.
    EXPECT_EQ(transform.LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(completions, 0);
    // A target destroyed in the middle of play is an ordinary event and not worth a message.
    EXPECT_TRUE(t.LogLines().empty());
}

TEST_F(SequenceTest, EditsThatCannotBeHonouredAreRefusedWithAnError) {
    TweenSequence s = tweens.Sequence().Append(Move({10, 0, 0}));
    // One frame is enough to start the sequence, and from then on its members are fixed.
    t.Step();
    auto& other = t.world.CreateObject("Other");
    TweenSequence late = tweens.LocalMove(other.GetTransform(), {5, 0, 0}, 1.0f);
    s.Append(late);  // the sequence has started
    TweenSequence second = tweens.Sequence();
    second.Append(s);              // a running sequence cannot be placed
    second.Append(second);         // nor a sequence inside itself
    TweenSequence{}.Append(late);  // nor anything into no sequence (silently: there is none)
    // Three refused edits give three lines, and the append to an empty handle adds none.
    EXPECT_EQ(t.LogLines().size(), 3u);
    for (const std::string& line : t.LogLines())
        EXPECT_EQ(line.rfind("Tween: ", 0), 0u) << line;
    // The refused append has not lengthened the sequence.
    EXPECT_EQ(s.Duration(), 1.0f);
    // A refusal must not use up the tween that was offered: it still belongs to nobody and reaches
    // its own end.
    t.Advance(1.0);
    EXPECT_EQ(other.GetTransform().LocalPosition(), Vector3(5, 0, 0));  // played on its own
    EXPECT_EQ(transform.LocalPosition(), Vector3(10, 0, 0));
}

}  // namespace
}  // namespace test
