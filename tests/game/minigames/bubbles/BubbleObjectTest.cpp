/*
 * Plays a single bubble against the clock and checks which events it raises, when, and with what
 * argument. The scene binds the bubble's events to a witness that adds a line of time and label to
 * its notes, so a test drives the bubble, advances the world and compares the whole list. No
 * controller or listener takes part: nothing answers the events, and the tests call scoring and
 * fading on the component themselves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/bubbles/BubbleObject.h"
#include "tests/game/minigames/MiniGamesFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Bubble = Quirlo::NewClass::BubbleMiniGame::BubbleObject;

// One bubble with every event noted; its index is 4.
const std::string kScene =
    R"({ "objects": [
  { "name": "Witness", "id": "witness", "components": [ { "type": "Test::Witness" } ] },
  { "name": "Start", "id": "start" }, { "name": "End", "id": "end" },
  { "name": "Bubble", "id": "bubble", "components": [
    { "type": "Quirlo::NewClass::BubbleMiniGame::BubbleObject",
      "syllabeObject": "Label", "imageObject": "Picture", "index": 4,
      "firstPosition": "#start", "lastPosition": "#end",
      "bubbleExplodeEvent": )" +
    NoteOn("explode") + R"(, "checkScoreEvent": )" + NoteArgOn("NoteInt", "score") +
    R"(, "bubbleHideEvent": )" + NoteOn("hide") + R"(, "checkWinEvent": )" + NoteOn("win?") +
    R"(, "indexEvent": )" + NoteArgOn("NoteInt", "index") + R"(, "bubbleShowEvent": )" +
    NoteOn("show") + R"(, "pauseMoveBubbleEvent": )" + NoteOn("pause move") +
    R"(, "pauseScaleBubbleEvent": )" + NoteOn("pause scale") + R"(, "moveBubbleEvent": )" +
    NoteArgOn("NoteTransform", "move") + R"(, "firstPositionEvent": )" +
    NoteArgOn("NoteTransform", "place") + R"( } ],
    "children": [
      { "name": "Label", "components": [ { "type": "engine::Text" } ] },
      { "name": "Picture", "components": [ { "type": "engine::Image" } ] } ] } ] })";

class BubbleObjectTest : public ::testing::Test {
protected:
    // The clock stands at one second when the constructor is done, so notes made before a test
    // advances it read 1.0. The diagnostics are checked with EXPECT because ASSERT cannot be used
    // in a constructor.
    BubbleObjectTest() {
        RegisterMiniGamesTestTypes();
        t.LoadScene(kScene);
        EXPECT_EQ(t.DiagnosticLines(), Lines{});
        t.Advance(1.0);
    }
    Bubble& bubble() { return *t.Find("Bubble").GetComponent<Bubble>(); }
    Lines& notes() { return t.Find("Witness").GetComponent<Witness>()->notes; }
    // A pop needs a poppable bubble and takes that state away, so the flag is set first.
    void Pop() {
        bubble().SetCanExplode(true);
        bubble().BubbleExplode();
    }

    TestWorld t;
};

TEST_F(BubbleObjectTest, APopThatDoesNotRetireHidesRefillsAndShowsTheBubbleAgain) {
    Pop();
    bubble().BubbleExplode();
    t.Advance(0.5);
    bubble().BubbleExplode();  // still popping: ignored
    t.Advance(3.0);
    // Popped at 1.0, the bubble hides 2.1 seconds later and shows 0.4 seconds after that; the
    // clock ends at 4.5, past both. A single explode and score mean that the two extra calls added
    // nothing.
    EXPECT_EQ(notes(), (Lines{"1.0 explode", "1.0 score 4", "3.1 hide", "3.1 win?", "3.1 index 4",
                              "3.5 show"}));
    EXPECT_TRUE(t.Find("Bubble").ActiveSelf());
    EXPECT_FALSE(bubble().CanExplode()) << "the bubble never makes itself poppable again";
}

TEST_F(BubbleObjectTest, ARetiredBubbleLeavesTwoPointThreeSecondsAfterItsPopAndIsNotShownAgain) {
    Pop();
    // The score event is only noted in this scene, so the test gives the verdict itself: 7 is
    // above 6 and retires the bubble.
    bubble().CheckBubbleScore(7, 6);
    t.Advance(3.0);
    // At 3.3 the pauses take the place of the show that would have come at 3.5.
    EXPECT_EQ(notes(),
              (Lines{"1.0 explode", "1.0 score 4", "3.1 hide", "3.1 win?", "3.1 index 4",
                     "3.3 pause move", "3.3 pause scale", "3.3 pause move", "3.3 pause scale"}));
    EXPECT_FALSE(t.Find("Bubble").ActiveSelf());
}

struct ScoreCase {
    const char* name;
    bool before;
    int score;
    int threshold;
    bool after;
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
    *out << c.name;
}

class Score : public BubbleObjectTest, public ::testing::WithParamInterface<ScoreCase> {};

// clang-format off
const ScoreCase kScores[] = {
    {"AboveTheThresholdRetires", false, 7, 6, true},
    {"AtTheThresholdStays", false, 6, 6, false},
    {"BelowDoesNotClearARetiredBubble", true, 2, 6, true},
};
// clang-format on

TEST_P(Score, RetiresOnlyAboveTheThresholdAndNeverUnretires) {
    const ScoreCase& c = GetParam();
    bubble().SetBubbleStopped(c.before);
    bubble().CheckBubbleScore(c.score, c.threshold);
    EXPECT_EQ(bubble().BubbleStopped(), c.after);
    // The line is logged whether or not the bubble retires, with the threshold joined on without a
    // space, as in STOPPBUBBLE6.
    EXPECT_EQ(t.LogLines().back(), "SCORE TO STOPPBUBBLE" + std::to_string(c.threshold));
}

INSTANTIATE_TEST_SUITE_P(BubbleObject, Score, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubbleObjectTest, TheTransformEventsCarryTheBubblesPlaces) {
    bubble().CallFirstPositionEvent();
    bubble().CallMoveBubbleEvent();
    EXPECT_EQ(notes(), (Lines{"1.0 place to Start", "1.0 move to End"}));
}

TEST_F(BubbleObjectTest, FadingTakesThePictureAndTheLabelTogetherLinearly) {
    bubble().FadeImageObjects(0.0f, 1.0f);
    // Half of a one second fade leaves 0.5; the tolerance covers one frame of it, about 0.017 at
    // sixty frames a second.
    t.Advance(0.5);
    const auto& picture = *t.Find("Picture").GetComponent<engine::Image>();
    const auto& label = *t.Find("Label").GetComponent<engine::Text>();
    EXPECT_NEAR(picture.Alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(label.Alpha(), 0.5f, 0.02f);
    // At 1.1 seconds the fade is over, so the alpha must be exactly zero.
    t.Advance(0.6);
    EXPECT_EQ(picture.Alpha(), 0.0f);
    EXPECT_EQ(label.Alpha(), 0.0f);
}

}  // namespace
}  // namespace test
