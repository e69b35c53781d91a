/*
 * Runs the guess-the-sound game in a generated scene and reads each question back from the
 * pictures, clips and layouts that the scene then holds. Loading the scene already asks the first
 * question, so the random seed is set before the load. CheckQuestion compares everything on screen
 * with the fixture's numbering, in which an object's number fixes its picture, its names, its
 * sound and its layout. The timing tests step the world's clock and compare the notes of the
 * Witness object, and the broken setups expect a single diagnostic and no question.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/guess_sound/ButtonOption.h"
#include "game/minigames/guess_sound/GuessSoundMiniGame.h"
#include "tests/game/minigames/MiniGamesFixture.h"
#include "tests/game/minigames/guess_sound/GuessSoundSceneFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Quiz = Quirlo::NewClass::GuessSoundMiniGame::GuessSoundMiniGame;
using Option = Quirlo::NewClass::GuessSoundMiniGame::ButtonOption;

// A missing asset becomes "none", so a comparison with a path fails with readable text and no null
// pointer is followed.
std::string PathOf(const engine::Asset* asset) {
    return asset ? asset->Path() : "none";
}

// The object a button shows, read from its picture: "pictures/o5.png" is 5.
int ObjectOn(const engine::Image& picture) {
    // Without a sprite the path is "none", four characters long, and substr from position 10
    // throws std::out_of_range, so an empty picture can't pass for an object.
    const std::string path = PathOf(picture.Sprite());
    // stoi stops at the first character that is not a digit, so "5.png" and "5_en.png" both give
    // 5. Telling the two lists apart is left to the path check in CheckQuestion.
    return std::stoi(path.substr(std::string("pictures/o").size()));
}

class GuessSoundTest : public ::testing::Test {
protected:
    // Done in the constructor, so the types are registered before a test body can load a scene
    // that names them.
    GuessSoundTest() { RegisterMiniGamesTestTypes(); }

    void Load(const GuessSoundSceneSetup& setup, std::uint64_t seed = 1) {
        // The question is drawn while the scene loads, so a seed set afterwards would not affect
        // it.
        engine::Random::SetSeed(seed);
        t.LoadScene(GuessSoundScene(setup));
    }
    Quiz& quiz() { return *t.Find("Quiz").GetComponent<Quiz>(); }
    Option& option(int i) { return *t.Find("Button" + std::to_string(i)).GetComponent<Option>(); }
    // Relies on the fixture giving a button exactly one child, its picture.
    engine::Image& picture(int i) {
        return *t.Find("Button" + std::to_string(i)).Child(0).GetComponent<engine::Image>();
    }
    engine::AudioSource& voice() { return *t.Find("Voice").GetComponent<engine::AudioSource>(); }
    engine::AudioSource& sound() { return *t.Find("Sound").GetComponent<engine::AudioSource>(); }
    // Returned by reference so that a test can clear the notes of the first question before it
    // acts.
    Lines& notes() { return t.Find("Witness").GetComponent<Witness>()->notes; }

    // Everything a question shows must agree with itself; returns the object to guess.
    int CheckQuestion(int buttons) {
        // A repeated object enters the set once, so two buttons showing object 4 leave the set one
        // short of the button count.
        std::set<int> shown;
        // Stays -1 until a button claims to be correct, which serves both to detect a second claim
        // and to fail the comparisons below when there is none.
        int correct = -1;
        for (int i = 0; i < buttons; ++i) {
            const int k = ObjectOn(picture(i));
            shown.insert(k);
            const std::string id = "o" + std::to_string(k);
            EXPECT_EQ(PathOf(picture(i).Sprite()), "pictures/" + id + ".png")
                << "pictures come from the Spanish list";
            // Index 0 holds the Spanish name and index 1 the English one, whichever language is
            // being played.
            EXPECT_EQ(PathOf(option(i).nameObjectAudioClip[0].Get()), "voice/es/" + id + ".wav");
            EXPECT_EQ(PathOf(option(i).nameObjectAudioClip[1].Get()), "voice/en/" + id + ".wav");
            EXPECT_EQ(picture(i).Color(), engine::Color::Black());
            const engine::RectTransform& rect = *picture(i).GetRectTransform();
            // The layout must follow the object and not the button: object 3 sits at x 30 with
            // scale 1.3 and size 103 by 53 on whichever button shows it.
            EXPECT_FLOAT_EQ(rect.LocalPosition().x, 10.0f * k);
            EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f + k / 10.0f);
            EXPECT_FLOAT_EQ(rect.Size().x, 100.0f + k);
            EXPECT_FLOAT_EQ(rect.Size().y, 50.0f + k);
            if (option(i).IsCorrect()) {
                EXPECT_EQ(correct, -1) << "one right answer";
                // The game's own record of the answer has to name the same button that reports
                // itself correct.
                EXPECT_EQ(i, quiz().answerItem);
                correct = k;
            }
        }
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(buttons)) << "distinct objects";
        EXPECT_EQ(correct, quiz().correctAnswer);
        EXPECT_EQ(PathOf(quiz().correctOptionAudioClip.Get()),
                  "sounds/o" + std::to_string(correct) + ".wav");
        return correct;
    }

    TestWorld t{{FixturesDir() / "game/minigames/fixtures"}};
};

// The parameter is the language name written into the scene.
class ManySeeds : public GuessSoundTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ManySeeds, EveryQuestionHidesOneObjectOnOneButtonAmongDifferentBlackSilhouettes) {
    std::set<int> guessed, answerButtons;
    // The fixed range of seeds makes the coverage checks after the loop possible: one seed shows
    // one answer, while the whole range has to reach all eight objects and all three buttons.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        GuessSoundSceneSetup setup;
        setup.language = GetParam();
        Load(setup, seed);
        // Checked before the question is read, since a scene with a diagnostic may hold no
        // pictures for ObjectOn to parse.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        guessed.insert(CheckQuestion(3));
        answerButtons.insert(quiz().answerItem);
        // Stops at the first bad seed, so one defect is not reported up to 200 times.
        if (HasFailure()) break;
    }
    EXPECT_EQ(guessed.size(), 8u) << "every object is asked for some seed";
    EXPECT_EQ(answerButtons.size(), 3u) << "every button holds the answer for some seed";
}

INSTANTIATE_TEST_SUITE_P(GuessSoundMiniGame, ManySeeds, ::testing::Values("Spanish", "English"));

// One language with the title clip it must play and that clip's length in seconds.
struct TitleCase {
    const char* language;
    const char* title;
    double length;
};

class TitleThenSound : public GuessSoundTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleThenSound, TheSoundToGuessStartsOnlyOnceTheTitleHasStopped) {
    const TitleCase& c = GetParam();
    GuessSoundSceneSetup setup;
    setup.language = c.language;
    Load(setup);
    ASSERT_TRUE(voice().IsPlaying());
    EXPECT_EQ(PathOf(voice().Clip().Get()), c.title);
    // -1 means "not seen yet"; a title that never stops therefore fails the length check below.
    double titleStopped = -1, soundStarted = -1;
    // Steps one frame at a time to catch the moment of each change, and gives up after 240 frames
    // if the sound never starts.
    for (int frame = 0; frame < 4 * 60 && soundStarted < 0; ++frame) {
        t.Step();
        // Looked at before the sound, so a sound that starts in the very step in which the title
        // ends still finds titleStopped set and passes.
        if (titleStopped < 0 && !voice().IsPlaying()) titleStopped = t.Now();
        if (sound().IsPlaying()) {
            soundStarted = t.Now();
            EXPECT_GE(titleStopped, 0) << "the sound started while the title was playing";
        }
    }
    EXPECT_NEAR(titleStopped, c.length, 2 * TestWorld::kStep);
    // At most one step may lie between the two moments; the 1e-9 absorbs rounding in the clock
    // values.
    EXPECT_NEAR(soundStarted, titleStopped, TestWorld::kStep + 1e-9);
    EXPECT_EQ(sound().Clip(), quiz().correctOptionAudioClip);
}

INSTANTIATE_TEST_SUITE_P(GuessSoundMiniGame, TitleThenSound,
                         ::testing::Values(TitleCase{"Spanish", "voice/es/title.wav", 1.0},
                                           TitleCase{"English", "voice/en/title.wav", 1.5}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(GuessSoundTest, LeavingTheScreenDuringTheTitleMeansTheSoundIsNeverPlayed) {
    Load({});
    // Half a second is the middle of the Spanish title, which lasts 1.0.
    t.Advance(0.5);
    t.Find("Quiz").SetActive(false);
    t.Advance(3.0);
    EXPECT_FALSE(sound().IsPlaying());
    // The clip must not even have been assigned, which shows that the step after the title did not
    // run at all.
    EXPECT_EQ(sound().Clip(), nullptr);
}

TEST_F(GuessSoundTest, EachActivationAsksAFreshQuestionFromTheWholeLists) {
    Load({}, 7);
    CheckQuestion(3);
    // Eight objects less the three on the buttons leave five. If a later activation drew from what
    // was left instead of the whole lists, the next count would be two.
    EXPECT_EQ(quiz().answersListSpanish.size(), 5u);
    for (int round = 0; round < 5; ++round) {
        t.Find("Quiz").SetActive(false);
        t.Find("Quiz").SetActive(true);
        CheckQuestion(3);
        EXPECT_EQ(quiz().answersListSpanish.size(), 5u);
        EXPECT_EQ(quiz().answersListEnglish.size(), 5u);
        // The layouts are drawn together with the objects, so their list has to shrink by the same
        // three.
        EXPECT_EQ(quiz().refTransformsList.size(), 5u);
    }
}

TEST_F(GuessSoundTest, AResetHidesEveryButtonAtOnceAndAsksANewQuestionASecondLater) {
    Load({});
    // Lets the title end, so the voice heard later belongs to the new question, and puts the clock
    // at 3.0, the time the notes below begin with.
    t.Advance(3.0);
    notes().clear();
    quiz().ResetGame();
    EXPECT_EQ(notes(), (Lines{"3.0 b0 size 0", "3.0 b1 size 0", "3.0 b2 size 0"}));
    EXPECT_FALSE(voice().IsPlaying());
    // The extra step lets the action that is due at 4.0 run.
    t.Advance(1.0 + TestWorld::kStep);
    EXPECT_EQ(notes(), (Lines{"3.0 b0 size 0", "3.0 b1 size 0", "3.0 b2 size 0", "4.0 b0 size 1",
                              "4.0 b1 size 1", "4.0 b2 size 1"}));
    EXPECT_TRUE(voice().IsPlaying()) << "the new question's title";
    CheckQuestion(3);
}

TEST_F(GuessSoundTest, AWinHidesOnlyTheWrongButtonsAndRaisesTheWinScreenASecondLater) {
    Load({});
    t.Advance(3.0);
    notes().clear();
    quiz().WinGame();
    // Which button is right depends on the draw, so the expected notes are built from the buttons'
    // own state.
    Lines hidden;
    for (int i = 0; i < 3; ++i)
        if (!option(i).IsCorrect()) hidden.push_back("3.0 b" + std::to_string(i) + " size 0");
    EXPECT_EQ(notes(), hidden);
    const Lines log = t.LogLines();
    // Each shrink note is also a log line. With two wrong buttons they fill the last two places,
    // which puts the win line third from the end.
    EXPECT_EQ(log[log.size() - hidden.size() - 1], "Win Game C") << "written before the shrink";
    t.Advance(1.0 + TestWorld::kStep);
    hidden.push_back("4.0 win screen");
    EXPECT_EQ(notes(), hidden);
}

TEST_F(GuessSoundTest, WithoutATitleSourceTheSoundPlaysAtOnceAndOneDiagnosticSaysWhy) {
    GuessSoundSceneSetup setup;
    setup.voiceSource = false;
    Load(setup);
    // There is no title to wait for, so the sound is already playing when the load returns.
    EXPECT_TRUE(sound().IsPlaying());
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Test.json: /Quiz: Quirlo::NewClass::GuessSoundMiniGame::GuessSoundMiniGame."
                    "voiceAudioSource: no source to say the title; no title is said"});
}

struct BrokenCase {
    const char* name;
    GuessSoundSceneSetup setup;
    const char* diagnostic;  // after "...GuessSoundMiniGame."
};

// Lets GoogleTest print the case by its name.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

// The defaults describe a sound setup, so a case spells out only what it breaks; layouts of -1
// passes through to mean one per Spanish object.
GuessSoundSceneSetup Broken(int buttons, int spanish, int english, int layouts = -1,
                            bool englishList = true, int clips = 2) {
    GuessSoundSceneSetup setup;
    setup.buttons = buttons;
    setup.spanishObjects = spanish;
    setup.englishObjects = english;
    setup.layouts = layouts;
    setup.english = englishList;
    setup.clipsPerButton = clips;
    return setup;
}

class BrokenSetup : public GuessSoundTest, public ::testing::WithParamInterface<BrokenCase> {};

// clang-format off
const BrokenCase kBroken[] = {
    {"FewerObjectsThanButtons", Broken(3, 2, 2),
     "instrumentsArray: needs two lists of equal length with at least one object per button (3), "
     "has 2 Spanish and 2 English; no question is asked"},
    {"ListsOfDifferentLengths", Broken(3, 8, 7),
     "instrumentsArray: needs two lists of equal length with at least one object per button (3), "
     "has 8 Spanish and 7 English; no question is asked"},
    {"NoEnglishList", Broken(3, 8, 8, -1, false),
     "instrumentsArray: needs a Spanish and an English list (has 1 entries, language 0); no "
     "question is asked"},
    {"ALayoutShort", Broken(3, 8, 8, 7),
     "refTransforms: needs one layout per object (8), has 7; no question is asked"},
    {"AButtonWithOneNameClip", Broken(3, 8, 8, -1, true, 1),
     "buttons: button 0 holds 1 name clips, needs 2 (Spanish, English); no question is asked"},
    {"NoButtons", Broken(0, 8, 8),
     "buttons: has no answer buttons; no question is asked"},
};
// clang-format on

TEST_P(BrokenSetup, AsksNoQuestionAndSaysOnceWhatIsMissing) {
    const BrokenCase& c = GetParam();
    Load(c.setup);
    // The second activation would ask again, and the diagnostic must still appear only once.
    t.Find("Quiz").SetActive(false);
    t.Find("Quiz").SetActive(true);
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{std::string("Test.json: /Quiz: "
                                "Quirlo::NewClass::GuessSoundMiniGame::GuessSoundMiniGame.") +
                    c.diagnostic});
    EXPECT_FALSE(voice().IsPlaying());
    for (int i = 0; i < c.setup.buttons; ++i)
        EXPECT_EQ(picture(i).Sprite(), nullptr);
    // Longer than either title, so a sound merely waiting for the title's end would have started
    // by now.
    t.Advance(3.0);
    EXPECT_FALSE(sound().IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(GuessSoundMiniGame, BrokenSetup, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
