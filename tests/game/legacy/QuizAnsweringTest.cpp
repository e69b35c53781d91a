#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/legacy/VoiceEvent.h"
#include "tests/game/legacy/QuizFixture.h"

namespace test {
namespace {

using Kind = oc::MiniGames;
using Lang = oc::Language;

std::string TilePath(int i) {
    return "QuizScreen/Setup/Tile" + std::to_string(i);
}

class QuizAnsweringTest : public QuizFixture {
protected:
    // A numbers question in Spanish, on the quiz screen, with nothing heard or triggered yet.
    void Question(Kind kind = Kind::Numbers, Lang language = Lang::Spanish) {
        Load();
        engine::Random::SetSeed(3);
        Deal(kind, language);
        Game().gameState = oc::GameState::MiniGame;
        right = RightTiles().at(0);
        wrong = (right + 1) % 3;
        for (oc::SceneObjects* tile : {&Tile(0), &Tile(1), &Tile(2)}) {
            tile->correct.AddListener([this] { events.push_back("correct"); });
            tile->incorrect.AddListener([this] { events.push_back("incorrect"); });
        }
        Settle();
    }
    // Forgets what was heard and triggered so far.
    void Settle() {
        Started();
        for (const char* name : {"Astronaut", "Title", "Tile0", "Tile1", "Tile2"})
            TakeTriggers(name);
        events.clear();
    }
    std::string Ticks(int i) {
        return std::string(Shown(TilePath(i) + "/Green") ? "green" : "-") + "/" +
               (Shown(TilePath(i) + "/Red") ? "red" : "-");
    }
    // Every animator the quiz drives, with the triggers it was given.
    Lines Triggers() {
        Lines all;
        for (const char* name : {"Astronaut", "Title", "Tile0", "Tile1", "Tile2"})
            for (const std::string& trigger : TakeTriggers(name))
                all.push_back(std::string(name) + " " + trigger);
        return all;
    }
    std::string Voice(const std::string& clip) { return "/Voice " + clip; }
    std::string Fx(int tile, const char* clip) { return "/Canvas/" + TilePath(tile) + " " + clip; }

    int right = 0;
    int wrong = 0;
    Lines events;
};

struct ChoiceCase {
    const char* name;
    bool right;
    bool sounds;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class QuizChoice : public QuizAnsweringTest, public ::testing::WithParamInterface<ChoiceCase> {};

// A right tile: the green tick, the character cheers, the other tiles leave, the question is
// won; a wrong one: the red tick. With sounds on the effect and the word start together; with
// sounds off the ticks still show and nothing is heard.
TEST_P(QuizChoice, ATapShowsItsTickAndIsHeardOnlyWithSoundsOn) {
    const ChoiceCase& c = GetParam();
    Question();
    oc::Game::sounds = c.sounds;
    const int tapped = c.right ? right : wrong;
    const std::string word = Word(tapped);
    Tile(tapped).Select();

    EXPECT_EQ(Ticks(tapped), c.right ? "green/-" : "-/red");
    EXPECT_EQ(events, Lines{c.right ? "correct" : "incorrect"});
    EXPECT_EQ(Game().gameState, c.right ? oc::GameState::Win : oc::GameState::MiniGame);
    Lines cheered;
    if (c.right) {
        cheered.push_back("Astronaut win");
        for (int i = 0; i < 3; ++i)
            if (i != right) cheered.push_back("Tile" + std::to_string(i) + " ResetObject");
    }
    EXPECT_EQ(Triggers(), cheered);
    Lines heard;
    if (c.sounds)
        heard = {Fx(tapped, c.right ? "effects/correct.wav" : "effects/wrong.wav"), Voice(word)};
    EXPECT_EQ(Started(), heard);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tiles, QuizChoice, ::testing::Values(
    ChoiceCase{"RightWithSounds", true, true}, ChoiceCase{"RightWithoutSounds", true, false},
    ChoiceCase{"WrongWithSounds", false, true}, ChoiceCase{"WrongWithoutSounds", false, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(QuizAnsweringTest, ASecondRightTapShowsTheTickAndIsHeardAgainButTheCheerIsNotRepeated) {
    Question();
    Tile(right).Select();
    Settle();
    t.Advance(0.5);
    Started();
    Tile(right).Select();
    EXPECT_EQ(Ticks(right), "green/-");
    EXPECT_EQ(Started(), (Lines{Fx(right, "effects/correct.wav"), Voice(Word(right))}));
    EXPECT_EQ(Triggers(), Lines{});
    EXPECT_EQ(Game().gameState, oc::GameState::Win);
}

TEST_F(QuizAnsweringTest, ARightTapShowsTheParticlesForASecondThenTheCelebrationHalfASecondLater) {
    Question();
    Tile(right).Select();
    const std::string particle = TilePath(right) + "/Particle";
    const std::string celebration = TilePath(right) + "/Celebration";
    EXPECT_TRUE(Shown(particle));
    t.Advance(1.0 - 1.5 / 60);
    EXPECT_TRUE(Shown(particle));
    t.Step();
    EXPECT_FALSE(Shown(particle));
    t.Advance(0.5 - 1.0 / 60);
    EXPECT_FALSE(Shown(celebration));
    t.Step();
    EXPECT_TRUE(Shown(celebration));
}

// The spoken title, by kind and language: the sentence, then the asked item once the sentence
// has ended; in English the colour and size questions end with "object".
struct TitleVoiceCase {
    const char* name;
    Kind kind;
    Lang language;
    const char* sentence;
    // The asked item's clip, from what the right tile shows and says.
    std::function<std::string(const std::string& label, const std::string& word)> item;
    bool object;
};

void PrintTo(const TitleVoiceCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Letter(const char* lang, const std::string& label) {
    return std::string("voice/") + lang + "/letter/" +
           static_cast<char>(std::tolower(static_cast<unsigned char>(label[0]))) + ".wav";
}

std::string Same(const std::string&, const std::string& word) {
    return word;
}

// clang-format off
const TitleVoiceCase kTitleVoices[] = {
    {"VowelsInSpanish", Kind::Vowels, Lang::Spanish, "voice/es/title/vowels.wav",
     [](const std::string& label, const std::string&) { return Letter("es", label); }, false},
    {"VowelsInEnglish", Kind::Vowels, Lang::English, "voice/en/title/vowels.wav",
     [](const std::string& label, const std::string&) { return Letter("en", label); }, false},
    {"NumbersInSpanish", Kind::Numbers, Lang::Spanish, "voice/es/title/numbers.wav", Same, false},
    {"ColoursInSpanish", Kind::Colors, Lang::Spanish, "voice/es/title/colours.wav", Same, false},
    {"ColoursInEnglish", Kind::Colors, Lang::English, "voice/en/title/colours.wav", Same, true},
    {"SizesInSpanish", Kind::Sizes, Lang::Spanish, "voice/es/title/sizes.wav", Same, false},
    // The English size title says the superlative.
    {"SizesInEnglish", Kind::Sizes, Lang::English, "voice/en/title/sizes.wav",
     [](const std::string& label, const std::string&) {
         return std::string("voice/en/superlative_") + (label == "Big" ? "0" : "1") + ".wav"; },
     true},
    {"ShapesInEnglish", Kind::Shapes, Lang::English, "voice/en/title/shapes.wav", Same, false},
};
// clang-format on

class QuizTitleVoice : public QuizAnsweringTest,
                       public ::testing::WithParamInterface<TitleVoiceCase> {};

TEST_P(QuizTitleVoice, TheSentenceThenTheAskedItemEachAfterTheOneBefore) {
    const TitleVoiceCase& c = GetParam();
    Question(c.kind, c.language);
    Lines expected = {Voice(c.item(Label(right), Word(right)))};
    if (c.object) expected.push_back(Voice("voice/en/object.wav"));
    Game().AudioTittle();
    EXPECT_EQ(Started(), Lines{Voice(c.sentence)});
    t.Advance(0.25);  // the sentence lasts 0.3 s
    EXPECT_EQ(Started(), Lines{});
    t.Advance(1.0);
    EXPECT_EQ(Started(), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, QuizTitleVoice, ::testing::ValuesIn(kTitleVoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizAnsweringTest, WithSoundsOffTheTitleIsNotSaidAndItsWaitsEndAtOnce) {
    Question(Kind::Colors, Lang::English);
    oc::Game::sounds = false;
    const std::size_t idle = t.world.Tasks().Count();
    Game().AudioTittle();
    EXPECT_EQ(t.world.Tasks().Count(), idle);
    t.Advance(1.0);
    EXPECT_EQ(Started(), Lines{});
}

TEST_F(QuizAnsweringTest, ATapWhileTheTitleIsSaidSwitchesTheVoiceToTheTileAndEndsTheTitle) {
    Question(Kind::Vowels, Lang::Spanish);
    Game().AudioTittle();
    t.Advance(0.1);
    Started();
    const std::string word = Word(wrong);
    Tile(wrong).Select();
    EXPECT_EQ(Started(), (Lines{Fx(wrong, "effects/wrong.wav"), Voice(word)}));
    t.Advance(1.5);
    EXPECT_EQ(Started(), Lines{});  // the asked vowel is never said
}

// One title at a time: said again, the earlier one stops; a new question ends the old title, so
// its asked item is never heard over the new question.
TEST_F(QuizAnsweringTest, ATitleSaidAgainOrANewQuestionEndsTheTitleStillBeingSaid) {
    Question(Kind::Vowels, Lang::Spanish);
    const std::string sentence = Voice("voice/es/title/vowels.wav");
    Game().AudioTittle();
    t.Advance(0.1);
    Game().AudioTittle();
    EXPECT_EQ(Started(), (Lines{sentence, sentence}));
    t.Advance(1.0);
    EXPECT_EQ(Started(), Lines{Voice(Letter("es", Label(right)))});

    Game().AudioTittle();
    t.Advance(0.1);
    Started();
    Deal(Kind::Numbers, Lang::Spanish);
    EXPECT_FALSE(t.Find("Voice").GetComponent<engine::AudioSource>()->IsPlaying());
    t.Advance(1.0);
    EXPECT_EQ(Started(), Lines{});
}

// Another voice taking the voice over (the menu's instruction after going back) cuts the title
// off: the rest of it is not said.
TEST_F(QuizAnsweringTest, AnotherVoiceTakingOverTheVoiceEndsTheTitle) {
    Question(Kind::Colors, Lang::English);
    Game().AudioTittle();
    t.Advance(0.1);
    t.Find("Greeting").GetComponent<oc::VoiceEvent>()->Voice();
    t.Advance(1.5);
    EXPECT_EQ(Started(), (Lines{Voice("voice/en/title/colours.wav"), Voice("voice/en/hello.wav")}));
}

// The entrance of a question: the screen at once, the rocket after 0.1 s, and 2.3 s later the
// title and the tiles come in and the tiles and the next button can be touched.
TEST_F(QuizAnsweringTest, TheEntranceBringsTheRocketThenTheTitleAndTheUsableTiles) {
    Load();
    Game().gameState = oc::GameState::Menu;
    Game().miniGame->SetActive(true);
    auto usable = [this] {
        std::string out;
        for (const char* name : {"Next", "Tile0", "Tile1", "Tile2"})
            out += t.Find(name).GetComponent<engine::Button>()->Interactable() ? "y" : "n";
        return out;
    };
    Game().InitializeShapes();
    EXPECT_EQ(Game().gameState, oc::GameState::MiniGame);
    EXPECT_TRUE(Shown("QuizScreen/Setup"));
    EXPECT_FALSE(Shown("QuizScreen/Setup/Rocket"));
    EXPECT_EQ(RightTiles().size(), 1u);
    t.Advance(0.1);
    EXPECT_TRUE(Shown("QuizScreen/Setup/Rocket"));
    t.Advance(2.3 - 1.0 / 60);
    EXPECT_EQ(Triggers(), Lines{});
    EXPECT_EQ(usable(), "nnnn");
    t.Step();
    EXPECT_EQ(Triggers(), (Lines{"Title RocketEnter", "Tile0 RocketEnter", "Tile1 RocketEnter",
                                 "Tile2 RocketEnter"}));
    EXPECT_EQ(usable(), "yyyy");
}

// A question started again before its entrance ended (home, then straight back in) has one
// entrance: the earlier one does not bring the tiles in early.
TEST_F(QuizAnsweringTest, AQuestionStartedAgainDuringItsEntranceHasOneEntranceFromTheNewStart) {
    Load();
    Game().miniGame->SetActive(true);
    Game().InitializeNumbers();
    t.Advance(1.0);
    Game().InitializeNumbers();
    t.Advance(2.3);
    EXPECT_EQ(TakeTriggers("Title"), Lines{});
    t.Advance(0.1);
    EXPECT_EQ(TakeTriggers("Title"), Lines{"RocketEnter"});
    t.Advance(3.0);
    EXPECT_EQ(TakeTriggers("Title"), Lines{});
}

TEST_F(QuizAnsweringTest,
       ALanguageChangeRelabelsAndTheQuizScreenDealsANewQuestionInTheNewLanguage) {
    Question(Kind::Numbers, Lang::Spanish);
    Tile(wrong).Select();
    Started();
    Game().language = Lang::English;
    Game().ChangeLanguage();
    EXPECT_EQ(t.Find("MenuTitle").GetComponent<engine::Text>()->GetText(), "Choose!");
    EXPECT_EQ(t.Find("Voice").GetComponent<engine::AudioSource>()->Clip(), nullptr);
    EXPECT_EQ(Word(0) + Word(1) + Word(2), "---");

    Game().ChangeLanguageResetMiniGame();
    EXPECT_EQ(Ticks(wrong), "-/-");
    EXPECT_EQ(RightTiles().size(), 1u);
    EXPECT_EQ(Title().rfind("Choose the number ", 0), 0u) << Title();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(std::string("one two three four").find(Label(i)), std::string::npos) << Label(i);
        EXPECT_EQ(Word(i).rfind("voice/en/", 0), 0u) << Word(i);
        EXPECT_TRUE(
            t.Find("Tile" + std::to_string(i)).GetComponent<engine::Button>()->Interactable());
    }
    EXPECT_EQ(Started(), Lines{});  // no entrance and nothing said

    // Away from the quiz screen the question stays as it is.
    const std::string title = Title();
    Game().miniGame->SetActive(false);
    Game().language = Lang::Spanish;
    Game().ChangeLanguageResetMiniGame();
    EXPECT_EQ(Title(), title);
}

struct StartCase {
    engine::SystemLanguage device;
    Lang language;
    const char* menuTitle;
};

class QuizStart : public QuizFixture, public ::testing::WithParamInterface<StartCase> {};

// The quiz starts in the device's language when it is Spanish or English, otherwise in the
// authored one (English in the fixture), and labels every screen, hidden ones too.
TEST_P(QuizStart, TheQuizTakesTheDevicesLanguageAndLabelsEveryScreen) {
    const StartCase& c = GetParam();
    Load(c.device);
    EXPECT_EQ(Game().language, c.language);
    EXPECT_EQ(oc::Game::instance.Get(), &Game());
    EXPECT_EQ(t.Find("MenuTitle").GetComponent<engine::Text>()->GetText(), c.menuTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, QuizStart,
    ::testing::Values(StartCase{engine::SystemLanguage::Spanish, Lang::Spanish, "¡Elige!"},
                      StartCase{engine::SystemLanguage::English, Lang::English, "Choose!"},
                      StartCase{engine::SystemLanguage::Other, Lang::English, "Choose!"}));

}  // namespace
}  // namespace test
