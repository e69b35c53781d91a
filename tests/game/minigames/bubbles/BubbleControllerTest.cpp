/*
 * Runs the bubble mini-game controller in generated scenes and checks its timed reveal, its walk
 * through syllables and pictures, the retiring of bubbles, the win sequence and its answers to
 * broken data. A test describes its scene in a BubbleSceneSetup, loads it, then either advances
 * game time or calls the controller directly. What happened is read from the Witness notes, from
 * the debug log, or from the bubbles and controller themselves. Notes carry the game time, so they
 * prove when something happened, while the log proves the order between events and the
 * controller's own lines.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/minigames/bubbles/BubbleController.h"
#include "game/minigames/bubbles/BubbleObject.h"
#include "tests/game/minigames/MiniGamesFixture.h"
#include "tests/game/minigames/bubbles/BubbleSceneFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Controller = Quirlo::NewClass::BubbleMiniGame::BubbleController;
using Bubble = Quirlo::NewClass::BubbleMiniGame::BubbleObject;

class BubbleControllerTest : public ::testing::Test {
protected:
    // The scenes name Test::Witness by string, so its type has to be registered before any Load.
    BubbleControllerTest() { RegisterMiniGamesTestTypes(); }

    // Pass false for clean when the scene is expected to report something while loading; the test
    // then checks the diagnostics itself.
    void Load(const BubbleSceneSetup& setup, bool clean = true) {
        t.LoadScene(BubbleScene(setup));
        if (clean) {
            ASSERT_EQ(t.DiagnosticLines(), Lines{});
        }
    }
    // These accessors look objects up by name at each call and dereference the result, so they
    // need a loaded scene and an index that exists.
    Controller& controller() { return *t.Find("Bubbles").GetComponent<Controller>(); }
    Bubble& bubble(int i) { return *t.Find("B" + std::to_string(i)).GetComponent<Bubble>(); }
    Witness& witness() { return *t.Find("Witness").GetComponent<Witness>(); }
    // Child 0 of a bubble holds the label and child 1 the picture; the fill tests rely on the same
    // order.
    std::string Label(int i) {
        return t.Find("B" + std::to_string(i)).Child(0).GetComponent<engine::Text>()->GetText();
    }
    // Notes that start with `prefix` after the time, e.g. "show".
    Lines Notes(const std::string& prefix) {
        // The leading space skips the time, so "show" finds "1.9 show 0". The search covers the
        // whole line, so a word that also appears later in other notes would pick those up too.
        Lines out;
        for (const std::string& n : witness().notes)
            if (n.find(" " + prefix) != std::string::npos) out.push_back(n);
        return out;
    }
    // Debug lines of the walk and the notes, in the order they were written.
    Lines Trail(const std::vector<std::string>& keep) {
        // Keeps the order of the log whatever the order of the keys, which is what lets a test
        // compare notes with controller lines.
        Lines out;
        for (const std::string& line : t.LogLines())
            for (const std::string& k : keep)
                if (line.find(k) != std::string::npos) {
                    out.push_back(line);
                    // Stops at the first matching key, so a line that contains two of them is
                    // listed once.
                    break;
                }
        return out;
    }
    // Fills bubble 0 `fills` times while the game is stopped, and returns the texts shown.
    Lines Walk(int fills) {
        // Each UpdateObjects call takes the walk one step on, so the list shows consecutive steps.
        // Game time does not move here, so no timed reveal can take a step in between.
        Lines shown;
        for (int i = 0; i < fills; ++i) {
            controller().UpdateObjects(0);
            shown.push_back(Label(0));
        }
        return shown;
    }

    TestWorld t{{FixturesDir() / "game/minigames/fixtures"}};
};

// ---- Reveal --------------------------------------------------------------------------------

struct RevealCase {
    const char* name;
    int bubbles;
    Lines shown;  // activation, show event, in order
};

void PrintTo(const RevealCase& c, std::ostream* out) {
    *out << c.name;
}

// Bubble i is expected on at 1.8 + 1.6 * i seconds and its show event 0.1 s later. For i = 2 that
// is 5.0 and 5.1.
class Reveal : public BubbleControllerTest, public ::testing::WithParamInterface<RevealCase> {};

// clang-format off
const RevealCase kReveals[] = {
    {"OneBubble", 1, {"1.8 on 0", "1.9 show 0"}},
    {"ThreeBubbles", 3,
     {"1.8 on 0", "1.9 show 0", "3.4 on 1", "3.5 show 1", "5.0 on 2", "5.1 show 2"}},
    {"FourBubbles", 4,
     {"1.8 on 0", "1.9 show 0", "3.4 on 1", "3.5 show 1", "5.0 on 2", "5.1 show 2",
      "6.6 on 3", "6.7 show 3"}},
};
// clang-format on

TEST_P(Reveal, ShowsTheFirstBubbleAfterOnePointEightSecondsAndEachNextOnePointSixLater) {
    const RevealCase& c = GetParam();
    BubbleSceneSetup setup;
    setup.bubbles = c.bubbles;
    Load(setup);
    // Before any time passes, all bubbles must be off, otherwise the "on" notes would not mark the
    // reveal.
    for (int i = 0; i < c.bubbles; ++i)
        EXPECT_FALSE(t.Find("B" + std::to_string(i)).ActiveSelf()) << "bubble " << i;
    // Leaves room after the last event: three bubbles get 6.4 s and the last show comes at 5.1,
    // four get 8.2 s and the last comes at 6.7.
    t.Advance(1.8 * c.bubbles + 1.0);
    Lines shown;
    // Drops the other notes, such as the reset at 0.0, and keeps activations and show events in
    // their common order.
    for (const std::string& n : witness().notes)
        if (n.find(" on ") != std::string::npos || n.find(" show ") != std::string::npos)
            shown.push_back(n);
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(BubbleController, Reveal, ::testing::ValuesIn(kReveals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubbleControllerTest, EachRevealedBubbleIsShownBeforeItIsFilled) {
    Load({});
    // 3.6 s lies after the second show at 3.5 and before the third bubble at 5.0, so exactly two
    // bubbles have been filled.
    t.Advance(3.6);
    EXPECT_EQ(Trail({"note: ", "BUBBLE INDEX"}),
              (Lines{"note: 0.0 reset", "note: 1.8 on 0", "note: 1.9 show 0", "BUBBLE INDEX 0",
                     "note: 3.4 on 1", "note: 3.5 show 1", "BUBBLE INDEX 1"}));
    // Labels spell out language, group and index within the group, so the text alone tells which
    // step of the walk filled the bubble.
    EXPECT_EQ(Label(0), "es g0 i0");
    EXPECT_EQ(Label(1), "es g0 i1");
}

// No time is advanced, so all of this must be in place straight after loading and not wait for a
// bubble's reveal. Places differ per bubble, while the two sizes are shared.
TEST_F(BubbleControllerTest, EveryBubbleGetsItsIndexPlacesAndSizesWhenTheControllerIsCreated) {
    Load({});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bubble(i).Index(), i);
        EXPECT_EQ(bubble(i).FirstPosition()->GetSceneObject().Name(), "Start" + std::to_string(i));
        EXPECT_EQ(bubble(i).LastPosition()->GetSceneObject().Name(), "End" + std::to_string(i));
        EXPECT_EQ(bubble(i).FirstSize()->GetSceneObject().Name(), "Small");
        EXPECT_EQ(bubble(i).LastSize()->GetSceneObject().Name(), "Big");
    }
}

// ---- The walk ------------------------------------------------------------------------------

struct WalkCase {
    const char* name;
    std::vector<int> groups;
    // The last entry is one step past the end of the data, so it shows the return to the start.
    // Groups {3, 2} hold five syllables and the sixth text is "es g0 i0" again.
    Lines shown;
};

void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << c.name;
}

class SyllableWalk : public BubbleControllerTest, public ::testing::WithParamInterface<WalkCase> {};

// clang-format off
const WalkCase kWalks[] = {
    {"GroupsOfThreeAndTwo", {3, 2},
     {"es g0 i0", "es g0 i1", "es g0 i2", "es g1 i0", "es g1 i1", "es g0 i0"}},
    {"ThreeGroupsOfOne", {1, 1, 1}, {"es g0 i0", "es g1 i0", "es g2 i0", "es g0 i0"}},
    {"OneGroupOfFour", {4}, {"es g0 i0", "es g0 i1", "es g0 i2", "es g0 i3", "es g0 i0"}},
};
// clang-format on

TEST_P(SyllableWalk, GoesThroughEachGroupInOrderThenTheNextAndBackToTheFirst) {
    const WalkCase& c = GetParam();
    BubbleSceneSetup setup;
    setup.spanishGroups = c.groups;
    setup.bubbles = 1;
    Load(setup);
    // The number of fills comes from the expected list, so a longer list in a case makes the walk
    // longer by itself.
    EXPECT_EQ(Walk(static_cast<int>(c.shown.size())), c.shown);
}

INSTANTIATE_TEST_SUITE_P(BubbleController, SyllableWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubbleControllerTest, ASyllableFillShowsTheLabelHidesThePictureAndTakesTheSyllableClip) {
    BubbleSceneSetup setup;
    setup.bubbles = 1;
    Load(setup);
    controller().UpdateObjects(0);
    EXPECT_TRUE(t.Find("B0").Child(0).ActiveSelf());
    EXPECT_FALSE(t.Find("B0").Child(1).ActiveSelf());
    // Stops the test on a missing clip, because the next line dereferences it.
    ASSERT_TRUE(bubble(0).AudioObject());
    EXPECT_EQ(bubble(0).AudioObject()->Path(), "voice/es/ma.wav");
}

TEST_F(BubbleControllerTest, APictureWalkShowsThePictureAndTakesTheClipThatNamesIt) {
    BubbleSceneSetup setup;
    setup.mode = "Objects";
    // The pictures are numbered through both groups: o0 and o1 in the first, o2 in the second. The
    // fourth fill therefore has to return to o0.
    setup.spanishGroups = {2, 1};
    setup.bubbles = 1;
    Load(setup);
    Lines shown;
    for (int i = 0; i < 4; ++i) {
        controller().UpdateObjects(0);
        const engine::Image& picture = *t.Find("B0").Child(1).GetComponent<engine::Image>();
        // Pairs picture and clip in one string, so a clip taken from a neighbouring step fails
        // even if both walks are right on their own.
        shown.push_back(picture.Sprite()->Path() + " " + bubble(0).AudioObject()->Path());
        EXPECT_TRUE(t.Find("B0").Child(1).ActiveSelf());
        EXPECT_FALSE(t.Find("B0").Child(0).ActiveSelf());
    }
    EXPECT_EQ(shown, (Lines{"pictures/o0.png voice/es/o0.wav", "pictures/o1.png voice/es/o1.wav",
                            "pictures/o2.png voice/es/o2.wav", "pictures/o0.png voice/es/o0.wav"}));
}

// Two Spanish fills leave the group index at 2. English has only groups 0 and 1, so the next fill
// uses group 1, its last, and the one after wraps to group 0. Without that limit the index would
// reach past the English groups.
TEST_F(BubbleControllerTest, ALanguageWithFewerGroupsIsFilledFromItsLastGroupThenWrapsToTheFirst) {
    BubbleSceneSetup setup;
    setup.bubbles = 1;
    setup.spanishGroups = {1, 1, 1};
    setup.englishGroups = {2, 1};
    Load(setup);
    EXPECT_EQ(Walk(2), (Lines{"es g0 i0", "es g1 i0"}));
    EXPECT_EQ(controller().syllabeIndex, 2);
    Tumbalo::NewClass::Game::SetLanguageIndex(Tumbalo::NewClass::Language::English);
    EXPECT_EQ(Walk(3), (Lines{"en g1 i0", "en g0 i0", "en g0 i1"}));
}

TEST_F(BubbleControllerTest, ARefreshRefillsEveryBubbleInTheNewLanguage) {
    Load({});
    Tumbalo::NewClass::Game::SetLanguageIndex(Tumbalo::NewClass::Language::English);
    // All three labels must change in one call and start from the first English syllable. The
    // third one shows "i0" again because the walk has wrapped by then.
    controller().RefreshBubbleChangeLanguage();
    EXPECT_EQ(Label(0), "en g0 i0");
    EXPECT_EQ(Label(1), "en g0 i1");
    EXPECT_EQ(Label(2), "en g0 i0");
}

TEST_F(BubbleControllerTest, AFillWhileTheControllerIsInactiveChangesNothing) {
    Load({});
    // Four fills bring the walk into the second group, so an unwanted step or a reset would show
    // in the label and the counters.
    Walk(4);
    t.Find("Bubbles").SetActive(false);
    // Copies all four walk counters before the call, since the label alone would not reveal a
    // counter that moved without a fill.
    const int before[] = {controller().syllabeIndex, controller().vowelIndex,
                          controller().syllabeCount, controller().vowelCount};
    controller().UpdateObjects(0);
    const int after[] = {controller().syllabeIndex, controller().vowelIndex,
                         controller().syllabeCount, controller().vowelCount};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    EXPECT_EQ(Label(0), "es g1 i0");
}

// ---- Retiring and winning ------------------------------------------------------------------

struct RetireCase {
    // One score checked against the threshold maxPointToWin minus the number of bubbles.
    const char* name;
    int maxPointToWin;
    int bubbles;
    int score;
    bool retires;
};

void PrintTo(const RetireCase& c, std::ostream* out) {
    *out << c.name;
}

class Retire : public BubbleControllerTest, public ::testing::WithParamInterface<RetireCase> {};

// clang-format off
const RetireCase kRetires[] = {
    {"TenOverFourAtSix", 10, 4, 6, false},
    {"TenOverFourAtSeven", 10, 4, 7, true},
    {"TenOverFourAtNine", 10, 4, 9, true},
    {"ThresholdZeroAtOne", 4, 4, 1, true},
    {"FiveOverOneAtFour", 5, 1, 4, false},
    {"FiveOverOneAtFive", 5, 1, 5, true},
};
// clang-format on

TEST_P(Retire, APopRetiresItsBubbleOnceTheScorePassesMaxPointToWinMinusTheBubbleCount) {
    const RetireCase& c = GetParam();
    BubbleSceneSetup setup;
    setup.bubbles = c.bubbles;
    setup.maxPointToWin = c.maxPointToWin;
    Load(setup);
    // Sets the score directly, so the check runs without any pop and the threshold is tested by
    // itself.
    controller().bubbleScore = c.score;
    controller().CheckBubbleScore(0);
    EXPECT_EQ(bubble(0).BubbleStopped(), c.retires);
    const Lines logged = Trail({"BUBBLE LENGTH", "SCORE TO STOPPBUBBLE"});
    EXPECT_EQ(logged,
              (Lines{"BUBBLE LENGTH" + std::to_string(c.bubbles),
                     "SCORE TO STOPPBUBBLE" + std::to_string(c.maxPointToWin - c.bubbles)}));
}

INSTANTIATE_TEST_SUITE_P(BubbleController, Retire, ::testing::ValuesIn(kRetires),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubbleControllerTest, AllBubblesStoppedWinsOnceAndRunsTheWinSequence) {
    BubbleSceneSetup setup;
    setup.played = false;
    Load(setup);
    // The third bubble is shown at 5.1 s, so all three are out before the win is forced.
    t.Advance(6.0);
    // A score other than zero makes the reset by the win visible.
    controller().bubbleScore = 5;
    for (int i = 0; i < 2; ++i)
        bubble(i).SetBubbleStopped(true);
    controller().CheckWin();
    EXPECT_FALSE(controller().winGame) << "one bubble is still in play";
    bubble(2).SetBubbleStopped(true);
    // Clears the reveal notes, so the ones counted below belong to the win sequence.
    witness().notes.clear();
    const double won = t.Now();
    controller().CheckWin();
    EXPECT_TRUE(controller().winGame);
    EXPECT_EQ(controller().bubbleScore, 0);
    // Once the game is won, neither another CheckWin nor a late point may have an effect: the
    // score stays 0 and "WIN" is logged once.
    controller().CheckWin();
    controller().IncreasePoints();
    EXPECT_EQ(controller().bubbleScore, 0);
    EXPECT_EQ(Trail({"WIN"}), Lines{"WIN"});
    // The celebration is due 3 * 0.2 + 1.2 = 1.8 s after the win, so 2.0 s covers the whole
    // sequence.
    t.Advance(2.0);
    // The character first, each bubble taken off 0.2 s apart, the celebration 1.2 s after.
    const std::string at = Seconds(won);
    EXPECT_EQ(Notes("astro"), Lines{at + " astro"});
    EXPECT_EQ(Notes("celebrate"), Lines{Seconds(won + 3 * 0.2 + 1.2) + " celebrate"});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(t.Find("B" + std::to_string(i)).ActiveSelf());
    EXPECT_EQ(Notes("pause move").size(), 6u) << "StopBubble and the deactivation, per bubble";
}

// The threshold is 7 - 3 = 4. Pops one to four retire nothing, then the fifth, sixth and seventh
// bring the score to 5, 6 and 7 and retire a bubble each. That is why the total comes to exactly
// maxPointToWin, whichever bubbles are tapped.
TEST_F(BubbleControllerTest, AGameTakesExactlyMaxPointToWinPopsAndANewGameStartsClean) {
    BubbleSceneSetup setup;
    setup.bubbles = 3;
    setup.maxPointToWin = 7;
    Load(setup);
    int pops = 0;
    // The limit of 3600 steps makes a game that never reaches its celebration fail in the checks
    // below instead of looping forever.
    for (int frame = 0; frame < 60 * 60 && Notes("celebrate").empty(); ++frame) {
        for (int i = 0; i < 3; ++i)
            if (bubble(i).GetSceneObject().ActiveInHierarchy() && bubble(i).CanExplode()) {
                bubble(i).BubbleExplode();
                // Not counted in pops, so a second tap that scored would end the game with fewer
                // counted pops than seven.
                bubble(i).BubbleExplode();  // a second tap within the pop is ignored
                ++pops;
            }
        t.Step();
    }
    EXPECT_EQ(pops, 7);
    EXPECT_EQ(Notes("pop").size(), 7u);
    EXPECT_EQ(Notes("celebrate").size(), 1u);
    EXPECT_EQ(Trail({"WIN"}), Lines{"WIN"});
    // Kept for comparison, because ResetGame returns to the start of the group but stays in the
    // group the walk had reached.
    const int group = controller().syllabeIndex;

    controller().ResetGame();
    EXPECT_FALSE(controller().winGame);
    EXPECT_EQ(controller().bubbleScore, 0);
    EXPECT_EQ(controller().vowelIndex, 0);
    EXPECT_EQ(controller().syllabeIndex, group);
    witness().notes.clear();
    // Just past the third show event at 5.1 s, so a restarted reveal has time for all three
    // bubbles.
    t.Advance(5.2);
    EXPECT_EQ(Notes("show").size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(bubble(i).BubbleStopped());
}

// ---- Broken data ---------------------------------------------------------------------------

TEST_F(BubbleControllerTest, BubblesWithoutPlacesKeepTheirsAndOneDiagnosticSaysSo) {
    BubbleSceneSetup setup;
    // Two start and two end places for three bubbles, so bubble 2 is the one left without.
    setup.positions = 2;
    // The missing place is reported during loading, so Load must not insist on a clean scene.
    Load(setup, false);
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Test.json: /Bubbles: Quirlo::NewClass::BubbleMiniGame::BubbleController."
                    "firstPositions: needs a start and an end position for each of the 3 bubbles, "
                    "has 2 and 2; the bubbles without one keep theirs"});
    EXPECT_EQ(bubble(1).FirstPosition()->GetSceneObject().Name(), "Start1");
    EXPECT_FALSE(bubble(2).FirstPosition());
    // The bubble without places still gets its index, so the shortage does not cut the set-up
    // short.
    EXPECT_EQ(bubble(2).Index(), 2);
}

// Each case breaks one thing a fill depends on. In the messages language 0 is Spanish and 1 is
// English. Spanish groups {} mean no group at all, while {0} means one group with nothing in it,
// and the two are reported differently.
struct BrokenCase {
    const char* name;
    BubbleSceneSetup setup;
    const char* language;
    int bubbleIndex;
    const char* diagnostic;  // after "...BubbleController."
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenFill : public BubbleControllerTest, public ::testing::WithParamInterface<BrokenCase> {};

// The group list is taken by value and moved into the setup, so a case can pass a braced list
// directly.
BubbleSceneSetup Setup(const char* mode, std::vector<int> spanish, bool english = true) {
    BubbleSceneSetup setup;
    setup.mode = mode;
    setup.spanishGroups = std::move(spanish);
    setup.englishContent = english;
    setup.played = false;
    return setup;
}

// clang-format off
const BrokenCase kBroken[] = {
    {"NoEnglishSyllables", Setup("Syllabes", {2}, false), "English", 0,
     "syllableArray: has no syllables for language 1 (1 entries); nothing is filled"},
    {"NoSyllableGroups", Setup("Syllabes", {}), "Spanish", 0,
     "syllableArray: language 0 has no syllable groups; nothing is filled"},
    {"AnEmptySyllableGroup", Setup("Syllabes", {0}), "Spanish", 0,
     "syllableArray: language 0 group 0 of 1 is empty; nothing is filled"},
    {"NoEnglishPictures", Setup("Objects", {2}, false), "English", 0,
     "objectsArray: has no pictures for language 1 (1 entries); nothing is filled"},
    {"AnEmptyPictureGroup", Setup("Objects", {0}), "Spanish", 0,
     "objectsArray: language 0 group 0 of 1 is empty; nothing is filled"},
    {"ABubbleIndexPastTheArray", Setup("Syllabes", {2}), "Spanish", 3,
     "bubblesObjects: a fill needs a bubble at index 3 of the 3; nothing is filled"},
    {"APictureIndexPastTheArray", Setup("Objects", {2}), "Spanish", -1,
     "bubblesObjects: a fill needs a bubble at index -1 of the 3; nothing is filled"},
};
// clang-format on

TEST_P(BrokenFill, DoesNothingAndSaysOnceWhatIsMissing) {
    const BrokenCase& c = GetParam();
    BubbleSceneSetup setup = c.setup;
    setup.language = c.language;
    // Loads with the clean check on: these faults must stay silent until a fill needs the data.
    Load(setup);
    // Covers the syllable and the picture counters together, so the same comparison serves both
    // modes.
    const int walk[] = {controller().syllabeIndex, controller().vowelIndex,
                        controller().letterIndex, controller().objectIndex};
    controller().UpdateObjects(c.bubbleIndex);
    // The repeated call must add no second diagnostic.
    controller().UpdateObjects(c.bubbleIndex);
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{std::string("Test.json: /Bubbles: "
                                "Quirlo::NewClass::BubbleMiniGame::BubbleController.") +
                    c.diagnostic});
    const int after[] = {controller().syllabeIndex, controller().vowelIndex,
                         controller().letterIndex, controller().objectIndex};
    EXPECT_TRUE(std::equal(std::begin(walk), std::end(walk), std::begin(after)));
    // Bubble 0 must stay blank in every case, also when the bad index is 3 or -1, so a wrong index
    // may not be redirected to another bubble.
    EXPECT_EQ(Label(0), "");
}

INSTANTIATE_TEST_SUITE_P(BubbleController, BrokenFill, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BubbleControllerTest, ARetireTestForABubbleThatIsNotThereRetiresNothing) {
    Load({});
    controller().bubbleScore = 99;
    controller().CheckBubbleScore(5);
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Test.json: /Bubbles: Quirlo::NewClass::BubbleMiniGame::BubbleController."
                    "bubblesObjects: CheckBubbleScore(5) needs a bubble at that index of the 3; "
                    "nothing retires"});
    // Checks the bubbles that do exist, so the bad index 5 cannot have retired one of them
    // instead.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(bubble(i).BubbleStopped());
}

}  // namespace
}  // namespace test
