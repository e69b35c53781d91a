// The learn menu and the eight learn screens, played as a child plays them: the real executable,
// headless, with scripted taps, read back through its trace and its screenshots.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

using Json = nlohmann::json;

struct Tap {
    double at;
    int x, y;  // reference pixels from the top left
};

HeadlessRun Play(const std::string& scene, const char* lang, double seconds,
                 const std::vector<Tap>& taps, const std::string& part = "") {
    Script script;
    for (const Tap& t : taps)
        script.Tap(t.at, {t.x, t.y});
    HeadlessRun run = RunHeadless("--seed 7 --scene " + scene + " --lang " + lang + " --seconds " +
                                      std::to_string(seconds) + " --every 1",
                                  script, part);
    EXPECT_EQ(run.status, 0) << run.folder;
    return run;
}

// "source clip" of every clip started at or after `from` seconds.
Lines Started(const HeadlessRun& run, double from = 0) {
    Lines started;
    for (const Json& line : run.Started())
        if (line["time"].get<double>() >= from - 1e-6)
            started.push_back(line["source"].get<std::string>() + " " +
                              line["clip"].get<std::string>());
    return started;
}

// The voice of thing `k` of a list of the pack.
std::string VoiceOf(const std::string& list, std::size_t k) {
    return PackRecord(PackRecord(list)["sceneObjectsData"][k].get<std::string>())["audioName"];
}
std::size_t CountOf(const std::string& list) {
    return PackRecord(list)["sceneObjectsData"].size();
}

// The centre of word tile k on the vowels and alphabet screens: a row of 284-pixel tiles,
// 24 apart, centred on the screen, as many as the letter has words (at most six).
int WordTileX(std::size_t k, std::size_t words) {
    const std::size_t n = std::min<std::size_t>(words, 6);
    const int width = static_cast<int>(n) * 284 + (static_cast<int>(n) - 1) * 24;
    return 960 - width / 2 + 142 + static_cast<int>(k) * 308;
}

constexpr Tap kToggle{0, 1787, 133};
constexpr Tap kBack{0, 327, 133};
constexpr Tap kHome{0, 133, 133};
Tap At(double at, Tap t) {
    return {at, t.x, t.y};
}

bool Contains(const Lines& lines, const std::string& what) {
    return std::find(lines.begin(), lines.end(), what) != lines.end();
}

// ---- Each screen says what to do, and says what a child touches, in the current language ----

struct TouchCase {
    const char* name;
    const char* scene;
    const char* lang;
    const char* instruction;  // voice/<lang>/title/<instruction>.ogg
    std::vector<Tap> taps;
    // The clips the taps start, in order (after the instruction).
    std::function<Lines()> heard;
};

class LearnScreenTouches : public ::testing::TestWithParam<TouchCase> {};

TEST_P(LearnScreenTouches, SayTheirInstructionAndWhatIsTouched) {
    const TouchCase& c = GetParam();
    const HeadlessRun run = Play(c.scene, c.lang, 4, c.taps);
    ASSERT_FALSE(run.Loaded().empty());
    EXPECT_EQ(run.Loaded().front(), c.scene);
    const std::string instruction =
        std::string("voice/") + c.lang + "/title/" + c.instruction + ".ogg";
    ASSERT_FALSE(run.Clips().empty());
    EXPECT_EQ(run.Clips().front(), instruction);
    EXPECT_EQ(run.Clips(c.taps.front().at), c.heard());
    EXPECT_EQ(run.Problems(), Lines{});
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(run.ScreenshotFileAt(3), error);
    EXPECT_GT(error ? 0 : size, 10000u) << "no picture of the screen";
}

INSTANTIATE_TEST_SUITE_P(
    Learn, LearnScreenTouches,
    ::testing::Values(
        // The vowel E, then its first word.
        TouchCase{
            "VowelsSpanish",
            "LearnVowels",
            "es",
            "learnVowels",
            {{1.0, 682, 917}, {2.5, WordTileX(0, CountOf("content/letters/es/e.json")), 520}},
            [] {
                return Lines{"voice/es/letter/e.ogg", VoiceOf("content/letters/es/e.json", 0)};
            }},
        // B in English, then its second word.
        TouchCase{
            "AlphabetEnglish",
            "LearnAlphabet",
            "en",
            "learnAlphabet",
            {{1.0, 372, 930}, {2.5, WordTileX(1, CountOf("content/letters/en/b.json")), 580}},
            [] {
                return Lines{"voice/en/letter/b.ogg", VoiceOf("content/letters/en/b.json", 1)};
            }},
        // Syllables mode moves A to B; its syllables are said when touched.
        TouchCase{"SyllablesSpanish",
                  "LearnAlphabet",
                  "es",
                  "learnAlphabet",
                  {{1.0, 1160, 295}, {2.0, 960, 488}},
                  [] {
                      return Lines{"voice/es/title/learnSyllables.ogg", "voice/es/syllable/be.ogg"};
                  }},
        // Three, then the third tile, which counts "tres".
        TouchCase{"NumbersSpanish",
                  "LearnNumbers",
                  "es",
                  "learnNumbers",
                  {{1.0, 572, 947}, {2.5, 1290, 530}},
                  [] {
                      return Lines{"voice/es/tres.ogg", "voice/es/tres.ogg"};
                  }},
        // Blue, then its first thing.
        TouchCase{"ColoursEnglish",
                  "LearnColors",
                  "en",
                  "learnColors",
                  {{1.0, 400, 932}, {2.5, 198, 550}},
                  [] {
                      return Lines{"voice/en/colour/azul.ogg",
                                   VoiceOf("content/colours/en/azul_things.json", 0)};
                  }},
        // The wild animals, the first one's name and then its call (the sound button clicks).
        TouchCase{"AnimalsSpanish",
                  "LearnAnimals",
                  "es",
                  "learnAnimals",
                  {{1.0, 1508, 932}, {2.0, 198, 600}, {3.0, 284, 424}},
                  [] {
                      const Json lion = PackRecord(
                          PackRecord("content/animals/es/wild.json")["sceneObjectsData"][0]);
                      return Lines{"voice/es/title/learnAnimalsWild.ogg", lion["audioName"],
                                   "effects/click.ogg", lion["audioObject"]};
                  }},
        // The elephant, then the small tile.
        TouchCase{"SizesEnglish",
                  "LearnSizes",
                  "en",
                  "learnSizes",
                  {{1.0, 846, 942}, {2.0, 400, 696}},
                  [] {
                      return Lines{"voice/en/elefante.ogg", "voice/en/pequeno.ogg"};
                  }},
        TouchCase{"ShapesSpanish",
                  "LearnShapes",
                  "es",
                  "learnShapes",
                  {{1.0, 636, 448}},
                  [] { return Lines{VoiceOf("content/shapes/es/all.json", 1)}; }},
        // The guitar's sound (its button clicks), then its name.
        TouchCase{"MusicEnglish",
                  "LearnMusic",
                  "en",
                  "learnMusic",
                  {{1.0, 608, 322}, {2.0, 522, 520}},
                  [] {
                      const Json guitar = PackRecord(
                          PackRecord("content/instruments/en/all.json")["sceneObjectsData"][1]);
                      return Lines{"effects/click.ogg", guitar["audioObject"], guitar["audioName"]};
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The language toggle: what follows is said in the other language --------------------------

struct ToggleCase {
    const char* scene;
    const char* instruction;
    Tap tile;
    std::function<std::string(const char*)> word;  // the voice of that tile in a language
};

class LearnScreenToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(LearnScreenToggle, SwitchesTheInstructionAndTheWordsToTheOtherLanguage) {
    const ToggleCase& c = GetParam();
    const HeadlessRun run =
        Play(c.scene, "es", 4, {At(0.8, c.tile), At(1.6, kToggle), At(2.6, c.tile)});
    EXPECT_EQ(run.Clips(0.8).front(), c.word("es"));
    const Lines after = run.Clips(1.6);
    ASSERT_GE(after.size(), 3u);
    EXPECT_TRUE(Contains(after, std::string("voice/en/title/") + c.instruction + ".ogg"));
    EXPECT_EQ(after.back(), c.word("en"));
    EXPECT_EQ(run.Problems(), Lines{});
}

std::string FirstVoice(const char* format, const char* lang) {
    std::string list = format;
    list.replace(list.find("<lang>"), 6, lang);
    return VoiceOf(list, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Learn, LearnScreenToggle,
    ::testing::Values(
        ToggleCase{"LearnVowels",
                   "learnVowels",
                   {0, WordTileX(0, 6), 520},
                   [](const char* l) { return FirstVoice("content/letters/<lang>/a.json", l); }},
        ToggleCase{"LearnAlphabet",
                   "learnAlphabet",
                   {0, WordTileX(0, 6), 580},
                   [](const char* l) { return FirstVoice("content/letters/<lang>/a.json", l); }},
        ToggleCase{"LearnNumbers",
                   "learnNumbers",
                   {0, 960, 530},
                   [](const char* l) { return std::string("voice/") + l + "/uno.ogg"; }},
        ToggleCase{
            "LearnColors",
            "learnColors",
            {0, 198, 550},
            [](const char* l) { return FirstVoice("content/colours/<lang>/rojo_things.json", l); }},
        ToggleCase{"LearnAnimals",
                   "learnAnimals",
                   {0, 198, 600},
                   [](const char* l) { return FirstVoice("content/animals/<lang>/farm.json", l); }},
        ToggleCase{"LearnSizes",
                   "learnSizes",
                   {0, 830, 620},
                   [](const char* l) { return std::string("voice/") + l + "/mediano.ogg"; }},
        ToggleCase{"LearnShapes",
                   "learnShapes",
                   {0, 312, 448},
                   [](const char* l) { return FirstVoice("content/shapes/<lang>/all.json", l); }},
        ToggleCase{
            "LearnMusic",
            "learnMusic",
            {0, 198, 520},
            [](const char* l) { return FirstVoice("content/instruments/<lang>/all.json", l); }}),
    [](const auto& info) { return std::string(info.param.scene); });

// ---- The way between the screens ---------------------------------------------------------------

struct CardCase {
    const char* scene;
    int x, y;
};

class LearnMenuCards : public ::testing::TestWithParam<CardCase> {};

TEST_P(LearnMenuCards, AreAssembledInTheMenuAndOpenTheirScreen) {
    const CardCase& c = GetParam();
    const HeadlessRun run = Play("LearnMenu", "en", 3.5, {{1.0, c.x, c.y}});
    EXPECT_EQ(run.Loaded(), (Lines{"LearnMenu", c.scene}));
    // The card, created from its own template inside the container, says its name.
    bool said = false;
    for (const std::string& s : Started(run, 1.0))
        said = said || s.rfind("/LearnMenu/LearnMenuButtons/", 0) == 0;
    EXPECT_TRUE(said);
    EXPECT_EQ(run.Problems(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Learn, LearnMenuCards,
    ::testing::Values(CardCase{"LearnVowels", 360, 420}, CardCase{"LearnAlphabet", 760, 420},
                      CardCase{"LearnNumbers", 1160, 420}, CardCase{"LearnColors", 1560, 420},
                      CardCase{"LearnAnimals", 360, 810}, CardCase{"LearnSizes", 760, 810},
                      CardCase{"LearnShapes", 1160, 810}, CardCase{"LearnMusic", 1560, 810}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(LearnNavigation, BackLeadsToTheLearnMenuWhichIsAssembledAgainAndHomeToTheMainMenu) {
    // A tile touched before leaving is let go quietly.
    const HeadlessRun run =
        Play("LearnShapes", "es", 5.5, {{0.5, 312, 448}, At(1.0, kBack), {3.0, 760, 420}});
    EXPECT_EQ(run.Loaded(), (Lines{"LearnShapes", "LearnMenu", "LearnAlphabet"}));
    EXPECT_EQ(run.Problems(), Lines{});
    const HeadlessRun home = Play("LearnMenu", "es", 2, {At(0.8, kHome)}, "home");
    EXPECT_EQ(home.Loaded(), (Lines{"LearnMenu", "MainMenu"}));
}

// As the game is played from its start: the long-lived Game of the boot scene serves every
// learn scene (their own copies go at once), the learn menu is assembled again at every visit,
// and the language chosen on one screen holds on the next.
TEST(LearnNavigation, FromTheStartThroughTheLearnMenuTwiceWithTheLanguageKept) {
    const HeadlessRun run = Play("Boot", "es", 19,
                                 {{4.0, 960, 540},    // the intro, at a tap
                                  {6.0, 420, 570},    // the main menu's learn entry
                                  {9.0, 760, 420},    // the alphabet card
                                  At(12.0, kToggle),  // English
                                  At(13.0, kBack),
                                  {15.5, 1560, 420}});  // the colours card
    EXPECT_EQ(run.Loaded(), (Lines{"Boot", "Intro", "MainMenu", "LearnMenu", "LearnAlphabet",
                                   "LearnMenu", "LearnColors"}));
    const Lines heard = run.Clips(7.0);
    for (const char* clip : {"voice/es/title/learnMenu.ogg", "voice/es/title/learnMenuAlphabet.ogg",
                             "voice/es/title/learnAlphabet.ogg", "voice/en/title/learnAlphabet.ogg",
                             "voice/en/title/learnMenu.ogg", "voice/en/title/learnMenuColors.ogg",
                             "voice/en/title/learnColors.ogg"})
        EXPECT_TRUE(Contains(heard, clip)) << clip;
    EXPECT_EQ(run.Problems(), Lines{});
}

}  // namespace
}  // namespace test
