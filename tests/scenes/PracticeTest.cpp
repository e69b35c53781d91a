#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Raster.h"
#include "tests/support/TestFolder.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Lines = std::vector<std::string>;

// Where the answer tiles and buttons stand, in pixels of the reference screen from its top left.
constexpr int kTileX[] = {440, 960, 1480};
constexpr int kTileY = 730;
constexpr int kTickUp = 252;  // from a tile's centre to its tick's
constexpr int kTickRight = 212;

// A headless run of the game, as a reviewer makes one: its trace and its screenshots.
class HeadlessRun {
public:
    HeadlessRun(const std::string& name, const std::string& arguments, const std::string& taps) {
        dir = TestFolder(name);
        std::ofstream(dir / "taps.json") << R"({ "actions": [ )" << taps << " ] }";
        const std::string command = std::string(TUMBALO_EXECUTABLE) +
                                    " --headless --every 1 --screenshots " + dir.string() +
                                    " --trace " + (dir / "trace.jsonl").string() + " --input " +
                                    (dir / "taps.json").string() + " " + arguments + " 2>/dev/null";
        const int status = std::system(command.c_str());
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            trace.push_back(json::parse(line));
    }
    ~HeadlessRun() { fs::remove_all(dir); }

    // "clip" of each clip started by `source` (a prefix of its path), with its time.
    struct Started {
        std::string source, clip;
        double time = 0;
        long frame = 0;
    };
    std::vector<Started> Clips(const std::string& source = "") const {
        std::vector<Started> clips;
        for (const json& e : trace)
            if (e["event"] == "clip_started" &&
                e["source"].get<std::string>().rfind(source, 0) == 0)
                clips.push_back({e["source"], e["clip"], e["time"], e["frame"]});
        return clips;
    }
    Lines Events(const std::string& event, const std::string& field) const {
        Lines found;
        for (const json& e : trace)
            if (e["event"] == event) found.push_back(e[field].get<std::string>());
        return found;
    }
    double LoadedAt(const std::string& scene) const {
        for (const json& e : trace)
            if (e["event"] == "scene_loaded" && e["scene"] == scene) return e["time"];
        return -1;
    }
    Lines Warnings() const {
        Lines lines;
        for (const json& e : trace)
            if ((e["event"] == "log" && e["level"] != "debug") || e["event"] == "diagnostic")
                lines.push_back(e.dump());
        return lines;
    }
    // The first screenshot taken after `time`.
    std::optional<tumbalo::baker::Image> ShotAfter(double time) const {
        for (const json& e : trace) {
            if (e["event"] != "screenshot" || e["time"].get<double>() <= time) continue;
            std::ifstream in(e["file"].get<std::string>(), std::ios::binary);
            const tumbalo::baker::Bytes bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
            return tumbalo::baker::DecodePng(bytes);
        }
        return std::nullopt;
    }

    fs::path dir;
    int exitCode = -1;
    std::vector<json> trace;
};

// The share of the pixels around (x, y) within a few steps of a colour.
double ShareOf(const tumbalo::baker::Image& shot, int x, int y, int r, int g, int b) {
    int near = 0, all = 0;
    for (int py = y - 50; py <= y + 50; py += 2)
        for (int px = x - 50; px <= x + 50; px += 2, ++all) {
            const std::uint8_t* p = &shot.rgba[(std::size_t(py) * shot.width + px) * 4];
            near += std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
        }
    return static_cast<double>(near) / all;
}
bool RedTickOn(const tumbalo::baker::Image& shot, int tile) {
    return ShareOf(shot, kTileX[tile] + kTickRight, kTileY - kTickUp, 0xE5, 0x39, 0x35) > 0.25;
}
bool GreenTickOn(const tumbalo::baker::Image& shot, int tile) {
    return ShareOf(shot, kTileX[tile] + kTickRight, kTileY - kTickUp, 0x43, 0xA0, 0x47) > 0.25;
}

std::string Tap(double at, int x, int y) {
    std::ostringstream out;
    out << R"({ "at": )" << at << R"(, "tap": [)" << x << ", " << y << "] }";
    return out.str();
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
    std::string script;
    for (int i = 0; i < 3; ++i)
        script += (i ? ", " : "") + Tap(taps[i], kTileX[i], kTileY);

    for (int seed = 1; seed <= 10; ++seed) {
        HeadlessRun run(std::string(c.scene) + "-" + lang + "-" + std::to_string(seed),
                        std::string("--scene ") + c.scene + " --lang " + lang +
                            " --seconds 9 --seed " + std::to_string(seed),
                        script);
        ASSERT_EQ(run.exitCode, 0);
        const auto fx = run.Clips("/Practice/Canvas/Carrier/Tile");
        std::vector<HeadlessRun::Started> effects, words;
        for (const auto& s : fx)
            (s.source.size() > 3 && s.source.substr(s.source.size() - 3) == "/Fx" ? effects : words)
                .push_back(s);
        ASSERT_FALSE(effects.empty());
        if (effects.front().clip == "effects/correct.ogg") continue;  // right at once: next seed
        SCOPED_TRACE("seed " + std::to_string(seed));

        EXPECT_EQ(run.LoadedAt(c.scene), 0.0);
        // The question: its template, the asked answer's name, and in English for colours and
        // sizes the word "object".
        const auto said = run.Clips("/Practice/Quiz");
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
        const auto wrongShot = run.ShotAfter(effects[0].time);
        ASSERT_TRUE(wrongShot);
        EXPECT_TRUE(RedTickOn(*wrongShot, 0));
        const auto rightShot = run.ShotAfter(effects[right].time);
        ASSERT_TRUE(rightShot);
        EXPECT_TRUE(GreenTickOn(*rightShot, right));

        // The praise, then the next question by itself, within three seconds.
        const double won = effects[right].time;
        const auto praise = run.Clips("/Practice/Praise");
        ASSERT_EQ(praise.size(), 1u);
        EXPECT_EQ(praise[0].clip, "voice/" + lang + "/title/wellDone.ogg");
        EXPECT_GT(praise[0].time, won);
        ASSERT_GT(said.size(), question);
        EXPECT_EQ(said[question].clip, said[0].clip);
        EXPECT_GT(said[question].time, won);
        EXPECT_LT(said[question].time, won + 3);
        // The new question's tiles are fresh: no tick left over.
        const auto nextShot = run.ShotAfter(said[question].time + 0.5);
        ASSERT_TRUE(nextShot);
        for (int tile = 0; tile < 3; ++tile) {
            EXPECT_FALSE(RedTickOn(*nextShot, tile)) << tile;
            EXPECT_FALSE(GreenTickOn(*nextShot, tile)) << tile;
        }
        // Arriving and winning are local game events naming the screen.
        EXPECT_EQ(run.Events("game_event", "name"), (Lines{"screen_shown", "activity_won"}));
        EXPECT_EQ(run.Events("game_event", "value"), (Lines{c.scene, c.scene}));
        EXPECT_EQ(run.Warnings(), Lines{});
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
    HeadlessRun run("practice-journey", "--scene PracticeMenu --lang es --seconds 9.5 --seed 4",
                    Tap(1.0, 1164, 410) + ", " +      // the numbers button
                        Tap(3.8, 1787, 133) + ", " +  // the language, while the question is said
                        Tap(6.2, kTileX[1], kTileY) + ", " + Tap(7.4, 133, 133));  // back
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Events("scene_loaded", "scene"),
              (Lines{"PracticeMenu", "PracticeNumbers", "PracticeMenu"}));
    const auto menu = run.Clips("/Voice");
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].clip, "voice/es/title/practiceMenu.ogg");
    EXPECT_EQ(menu[1].clip, "voice/en/title/practiceMenu.ogg");  // the language stayed

    // The button says its name, and its quiz opens once it is said.
    const auto named = run.Clips("/Canvas/Numbers/Voice");
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].clip, "voice/es/title/practiceNumbers.ogg");
    const double opened = run.LoadedAt("PracticeNumbers");
    EXPECT_NEAR(opened, named[0].time + 1.0, 0.05);

    // The Spanish question is cut short by the switch and asked again in English at once.
    const auto said = run.Clips("/Practice/Quiz");
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0].clip, "voice/es/title/practice_numbers.ogg");
    const auto click = run.Clips("/Practice/Canvas/LanguageToggle");
    ASSERT_EQ(click.size(), 1u);
    const auto english = std::find_if(said.begin(), said.end(), [](const auto& s) {
        return s.clip.find("/en/") != std::string::npos;
    });
    ASSERT_NE(english, said.end());
    EXPECT_EQ(english->clip, "voice/en/title/practice_numbers.ogg");
    EXPECT_EQ(english->frame, click[0].frame);
    // The touched tile says its word in English.
    const auto word = run.Clips("/Practice/Canvas/Carrier/Tile1");
    ASSERT_EQ(word.size(), 2u);  // the effect and the word
    EXPECT_EQ(word[1].clip.rfind("voice/en/", 0), 0u) << word[1].clip;
    EXPECT_EQ(run.Warnings(), Lines{});
}

}  // namespace
}  // namespace test
