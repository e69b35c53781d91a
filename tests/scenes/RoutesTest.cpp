// Every route of the map, played from the start as a child plays it: the real executable from
// the boot scene, headless, with scripted taps, read back through its trace.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

using nlohmann::json;

// Where the buttons stand, in reference-screen pixels from the top left.
constexpr Point kIntro{960, 540};
constexpr Point kLearn{420, 570}, kPractice{960, 570}, kPlay{1500, 570};
constexpr Point kCorner{133, 133};   // home, on every screen but the main menu
constexpr Point kBeside{327, 133};   // the second corner button, beside the first
constexpr Point kBelow{133, 327};    // the second corner button, below the first
constexpr Point kToggle{1787, 133};  // the language
// The cards of the practice and play menus: four in a row, then the second row.
constexpr Point kCard[] = {{348, 410}, {756, 410}, {1164, 410}, {1572, 410},
                           {348, 830}, {756, 830}, {1164, 830}, {1572, 830}};
constexpr Point kLearnCard[] = {{360, 420}, {760, 420}, {1160, 420}, {1560, 420},
                                {360, 810}, {760, 810}, {1160, 810}, {1560, 810}};

struct Route {
    const char* screen;  // the scene reached
    const char* menu;    // the menu whose card leads to it
    Point entry;         // the main menu's entry of that menu
    Point card;          // the card
    Point back, home;    // the screen's ways out
    const char* start;   // the device's language: the run starts in it
    double settle = 0;   // how much longer than a second and a half its ways out take to show
    // The older quiz keeps a language of its own: it starts in the device's and its switch
    // changes only the quiz.
    bool ownLanguage = false;
};

void PrintTo(const Route& r, std::ostream* out) {
    *out << r.menu << " to " << r.screen;
}

class Routes : public ::testing::TestWithParam<Route> {};

// From the start, in the device's language: the intro (skipped with a tap), the main menu, the
// menu, the screen, where the language is switched; back to the menu, home from the menu, the
// menu again, the screen again, and home from the screen, all in the language chosen. Each
// screen says what to do when it is reached, and the run leaves nothing behind.
TEST_P(Routes, FromTheStartToTheScreenBackToItsMenuAndHomeFromBothInTheLanguageChosen) {
    const Route& r = GetParam();
    const double s = r.settle, toggled = 11.0 + s;
    const Script taps = Script()
                            .Tap(4.0, kIntro)
                            .Tap(6.0, r.entry)
                            .Tap(9.0, r.card)
                            .Tap(toggled, kToggle)
                            .Tap(12.5 + s, r.back)
                            .Tap(15.0 + s, kCorner)
                            .Tap(17.5 + s, r.entry)
                            .Tap(20.5 + s, r.card)
                            .Tap(24.0 + 2 * s, r.home);
    const HeadlessRun run =
        RunHeadless(std::string("--lang ") + r.start + " --seed 5 --every 60 --seconds " +
                        std::to_string(26 + 2 * s),
                    taps);
    ASSERT_EQ(run.status, 0) << run.folder;
    const std::string menu = r.menu, screen = r.screen;
    EXPECT_EQ(run.Loaded(), (Lines{"Boot", "Intro", "MainMenu", menu, screen, menu, "MainMenu",
                                   menu, screen, "MainMenu"}));
    EXPECT_EQ(run.Problems(), Lines{});
    EXPECT_EQ(run.WrittenElsewhere(), Lines{});
    // Every tap is answered within a tenth of a second of its release.
    for (const TapAnswer& a : run.TapAnswers()) {
        EXPECT_GE(a.after, 0) << "nothing answered the tap at " << a.at;
        EXPECT_LE(a.after, 0.1) << "the tap at " << a.at;
        std::printf("tap answer %s %.3f %.0f ms\n", r.screen, a.at, a.after * 1000);
    }

    // A voice tells the child what to do within two seconds of each arrival.
    for (const json& arrival : run.Events("scene_loaded", "scene", screen)) {
        const double at = arrival["time"];
        bool told = false;
        for (const json& clip : run.Started("voice/")) {
            const double t = clip["time"];
            told = told || (t >= at && t < at + 2.0);
        }
        EXPECT_TRUE(told) << "nothing said after arriving at " << at;
    }
    // Every voice in the device's language until the toggle (it acts on the tap's release),
    // and in the other one from then on, on every screen that follows.
    const std::string first = r.start, other = first == "es" ? "en" : "es";
    const double left = run.TimeOf("scene_unloaded", "scene", screen);
    for (const json& clip : run.Started("voice/")) {
        const double t = clip["time"];
        const bool switched = t >= toggled + 0.05 && !(r.ownLanguage && t >= left);
        const std::string lang = switched ? other : first;
        EXPECT_TRUE(clip["clip"].get<std::string>().starts_with("voice/" + lang + "/"))
            << clip.dump();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Map, Routes, ::testing::Values(
    Route{"LearnVowels", "LearnMenu", kLearn, kLearnCard[0], kBeside, kCorner, "es"},
    Route{"LearnAlphabet", "LearnMenu", kLearn, kLearnCard[1], kBeside, kCorner, "en"},
    Route{"LearnNumbers", "LearnMenu", kLearn, kLearnCard[2], kBeside, kCorner, "es"},
    Route{"LearnColors", "LearnMenu", kLearn, kLearnCard[3], kBeside, kCorner, "en"},
    Route{"LearnAnimals", "LearnMenu", kLearn, kLearnCard[4], kBeside, kCorner, "es"},
    Route{"LearnSizes", "LearnMenu", kLearn, kLearnCard[5], kBeside, kCorner, "en"},
    Route{"LearnShapes", "LearnMenu", kLearn, kLearnCard[6], kBeside, kCorner, "es"},
    Route{"LearnMusic", "LearnMenu", kLearn, kLearnCard[7], kBeside, kCorner, "en"},
    Route{"PracticeVowels", "PracticeMenu", kPractice, kCard[0], kBelow, kCorner, "es"},
    Route{"PracticeAlphabet", "PracticeMenu", kPractice, kCard[1], kBelow, kCorner, "en"},
    Route{"PracticeNumbers", "PracticeMenu", kPractice, kCard[2], kBelow, kCorner, "es"},
    Route{"PracticeColors", "PracticeMenu", kPractice, kCard[3], kBelow, kCorner, "en"},
    Route{"PracticeAnimals", "PracticeMenu", kPractice, kCard[4], kBelow, kCorner, "es"},
    Route{"PracticeSizes", "PracticeMenu", kPractice, kCard[5], kBelow, kCorner, "en"},
    Route{"PracticeShapes", "PracticeMenu", kPractice, kCard[6], kBelow, kCorner, "es"},
    Route{"PracticeMusic", "PracticeMenu", kPractice, kCard[7], kBelow, kCorner, "en"},
    Route{"BubblesSyllables", "PlayMenu", kPlay, kCard[0], kBeside, kCorner, "es"},
    Route{"BubblesPictures", "PlayMenu", kPlay, kCard[1], kBeside, kCorner, "en"},
    Route{"GuessSound", "PlayMenu", kPlay, kCard[2], kBeside, kCorner, "es"},
    Route{"Puzzle", "PlayMenu", kPlay, kCard[3], kCorner, kBeside, "en"},
    Route{"Counting", "PlayMenu", kPlay, {551, 830}, kBelow, kCorner, "es"},
    Route{"Colouring", "PlayMenu", kPlay, {960, 830}, kCorner, kBeside, "en"},
    // The older quiz says hello before its menu comes, and has a language of its own.
    Route{"ClassicQuiz", "PlayMenu", kPlay, {1366, 830}, kBeside, kCorner, "es", 2.5, true}),
    [](const auto& info) { return std::string(info.param.screen); });
// clang-format on

}  // namespace
}  // namespace test
