#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

using nlohmann::json;

// Where the answer tiles and buttons stand, in pixels of the reference screen from its top left.
constexpr int kTileX[] = {440, 960, 1480};
constexpr int kTileY = 730;
constexpr int kTickUp = 252;  // from a tile's centre to its tick's
constexpr int kTickRight = 212;

// Whether the tick on a tile shows a colour, seen on a screenshot.
bool TickOn(const Screenshot& shot, int tile, Rgb colour) {
    return shot.ShareNear({kTileX[tile] + kTickRight, kTileY - kTickUp}, 50, colour) > 0.25;
}
bool RedTickOn(const Screenshot& shot, int tile) {
    return TickOn(shot, tile, {0xE5, 0x39, 0x35});
}
bool GreenTickOn(const Screenshot& shot, int tile) {
    return TickOn(shot, tile, {0x43, 0xA0, 0x47});
}

// A clip started, as the trace has it.
struct Started {
    std::string source, clip;
    double time = 0;
    long frame = 0;
};
std::vector<Started> Clips(const HeadlessRun& run, const std::string& source) {
    std::vector<Started> clips;
    for (const json& e : run.StartedBy(source))
        clips.push_back({e["source"], e["clip"], e["time"], e["frame"]});
    return clips;
}

struct KindCase {
    const char* scene;
    const char* kind;  // as the question's voice clip names it
    bool object;       // in English the question ends with "object"
    const char* language;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.scene << "_" << c.language;
}

class PracticeTest : public ::testing::TestWithParam<KindCase> {};

// The child taps the tiles from left to right, a little over a second apart, once the question
// has been said: a seed whose first tile is wrong gives a wrong answer, then the right one.
TEST_P(PracticeTest, AWrongAnswerSaysItsWordThenTheRightOneIsPraisedAndANewQuestionFollows) {
    const KindCase& c = GetParam();
    const std::string lang = c.language;
    const double taps[] = {3.3, 4.5, 5.7};
    Script script;
    for (int i = 0; i < 3; ++i)
        script.Tap(taps[i], {kTileX[i], kTileY});

    for (int seed = 1; seed <= 10; ++seed) {
        const HeadlessRun run =
            RunHeadless(std::string("--scene ") + c.scene + " --lang " + lang +
                            " --seconds 9 --every 1 --seed " + std::to_string(seed),
                        script, "seed-" + std::to_string(seed));
        ASSERT_EQ(run.status, 0) << run.folder;
        const auto fx = Clips(run, "/Practice/Canvas/Carrier/Tile");
        std::vector<Started> effects, words;
        for (const auto& s : fx)
            (s.source.size() > 3 && s.source.substr(s.source.size() - 3) == "/Fx" ? effects : words)
                .push_back(s);
        ASSERT_FALSE(effects.empty());
        if (effects.front().clip == "effects/correct.ogg") continue;  // right at once: next seed
        SCOPED_TRACE("seed " + std::to_string(seed));

        EXPECT_EQ(run.LoadedAt(c.scene), 0.0);
        // The question: its template, the asked answer's name, and in English for colours and
        // sizes the word "object".
        const auto said = Clips(run, "/Practice/Quiz");
        ASSERT_GE(said.size(), 2u);
        EXPECT_EQ(said[0].clip, "voice/" + lang + "/title/practice_" + c.kind + ".ogg");
        EXPECT_EQ(said[1].clip.rfind("voice/" + lang + "/", 0), 0u) << said[1].clip;
        const std::size_t question = c.object && lang == "en" ? 3 : 2;
        if (c.object && lang == "en") {
            EXPECT_EQ(said[2].clip, "voice/en/title/object.ogg");
        }

        // Wrong, then right: each touch starts the effect and the word in the same frame.
        ASSERT_GE(effects.size(), 2u);
        ASSERT_EQ(words.size(), effects.size());
        const int right = static_cast<int>(effects.size()) - 1;
        for (int i = 0; i <= right; ++i) {
            EXPECT_EQ(effects[i].clip, i < right ? "effects/wrong.ogg" : "effects/correct.ogg");
            EXPECT_EQ(effects[i].frame, words[i].frame);
            EXPECT_EQ(words[i].source + "/Fx", effects[i].source);
            EXPECT_EQ(words[i].clip.rfind("voice/" + lang + "/", 0), 0u) << words[i].clip;
            EXPECT_NEAR(effects[i].time, taps[i] + 0.1, 0.05);  // at the tap's release
        }
        // The tick on the touched tile, seen on the screen.
        EXPECT_TRUE(RedTickOn(run.ScreenshotAt(effects[0].time), 0));
        EXPECT_TRUE(GreenTickOn(run.ScreenshotAt(effects[right].time), right));

        // The praise, then the next question by itself, within three seconds.
        const double won = effects[right].time;
        const auto praise = Clips(run, "/Practice/Praise");
        ASSERT_EQ(praise.size(), 1u);
        EXPECT_EQ(praise[0].clip, "voice/" + lang + "/title/wellDone.ogg");
        EXPECT_GT(praise[0].time, won);
        ASSERT_GT(said.size(), question);
        EXPECT_EQ(said[question].clip, said[0].clip);
        EXPECT_GT(said[question].time, won);
        EXPECT_LT(said[question].time, won + 3);
        // The new question's tiles are fresh: no tick left over.
        const Screenshot nextShot = run.ScreenshotAt(said[question].time + 0.5);
        ASSERT_FALSE(nextShot.Empty());
        for (int tile = 0; tile < 3; ++tile) {
            EXPECT_FALSE(RedTickOn(nextShot, tile)) << tile;
            EXPECT_FALSE(GreenTickOn(nextShot, tile)) << tile;
        }
        // Arriving and winning are local game events naming the screen.
        EXPECT_EQ(run.Values("game_event", "name"), (Lines{"screen_shown", "activity_won"}));
        EXPECT_EQ(run.Values("game_event", "value"), (Lines{c.scene, c.scene}));
        EXPECT_EQ(run.Problems(), Lines{});
        return;
    }
    FAIL() << "no seed gave a wrong first answer";
}

std::vector<KindCase> Kinds() {
    const KindCase kinds[] = {
        {"PracticeVowels", "vowels", false, ""},   {"PracticeAlphabet", "alphabet", false, ""},
        {"PracticeNumbers", "numbers", false, ""}, {"PracticeColors", "colours", true, ""},
        {"PracticeAnimals", "animals", false, ""}, {"PracticeSizes", "sizes", true, ""},
        {"PracticeShapes", "shapes", false, ""},   {"PracticeMusic", "music", false, ""},
    };
    std::vector<KindCase> cases;
    for (const KindCase& k : kinds)
        for (const char* language : {"es", "en"}) {
            KindCase c = k;
            c.language = language;
            cases.push_back(c);
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Practice, PracticeTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

// From the practice menu into a quiz, the language switched in the middle of the question, a
// tile touched, and back to the menu, which now speaks English.
TEST(PracticeJourneyTest, TheMenuOpensAQuizWhoseQuestionFollowsTheLanguageAndBackLeadsToTheMenu) {
    const HeadlessRun run =
        RunHeadless("--scene PracticeMenu --lang es --seconds 9.5 --seed 4",
                    Script()
                        .Tap(1.0, {1164, 410})          // the numbers button
                        .Tap(3.8, {1787, 133})          // the language, while it is asked
                        .Tap(6.2, {kTileX[1], kTileY})  // a tile
                        .Tap(7.4, {133, 327}));         // back
    ASSERT_EQ(run.status, 0) << run.folder;
    EXPECT_EQ(run.Loaded(), (Lines{"PracticeMenu", "PracticeNumbers", "PracticeMenu"}));
    const auto menu = Clips(run, "/Voice");
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].clip, "voice/es/title/practiceMenu.ogg");
    EXPECT_EQ(menu[1].clip, "voice/en/title/practiceMenu.ogg");  // the language stayed

    // The button says its name, and its quiz opens once it is said.
    const auto named = Clips(run, "/Canvas/Numbers/Voice");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].clip, "voice/es/title/practiceNumbers.ogg");
    const double opened = run.LoadedAt("PracticeNumbers");
    EXPECT_NEAR(opened, named[0].time + 1.0, 0.05);

    // The Spanish question is cut short by the switch and asked again in English at once.
    const auto said = Clips(run, "/Practice/Quiz");
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0].clip, "voice/es/title/practice_numbers.ogg");
    const auto click = Clips(run, "/Practice/Canvas/LanguageToggle");
    ASSERT_EQ(click.size(), 1u);
    const auto english = std::find_if(said.begin(), said.end(), [](const auto& s) {
        return s.clip.find("/en/") != std::string::npos;
    });
    ASSERT_NE(english, said.end());
    EXPECT_EQ(english->clip, "voice/en/title/practice_numbers.ogg");
    EXPECT_EQ(english->frame, click[0].frame);
    // The touched tile says its word in English.
    const auto word = Clips(run, "/Practice/Canvas/Carrier/Tile1");
    ASSERT_EQ(word.size(), 2u);  // the effect and the word
    EXPECT_EQ(word[1].clip.rfind("voice/en/", 0), 0u) << word[1].clip;
    EXPECT_EQ(run.Problems(), Lines{});
}

}  // namespace
}  // namespace test
