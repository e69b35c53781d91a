#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/legacy/Game.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using nlohmann::json;
namespace oc = Tumbalo::OldClass;

// Where things stand on the quiz's screens, in reference-screen pixels from the top left.
constexpr Point kVowels{500, 480}, kNumbers{960, 480}, kColours{1420, 480}, kSizes{730, 810},
    kShapes{1190, 810};
constexpr Point kTiles[] = {{510, 700}, {960, 700}, {1410, 700}};
constexpr Point kHouse{133, 133}, kArrow{327, 133}, kFlag{1787, 133}, kGear{1592, 133};
constexpr Point kMusic{760, 500}, kSound{1160, 500}, kClose{1390, 330};
// The top of the middle tile, above its picture.
constexpr Point kTileTop{960, 560};

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, true, true).dump();
}

// The voice clips of a baked record list ("content/classic/en/vowel_a.json").
std::vector<std::string> VoicesOf(const std::string& list) {
    const std::filesystem::path pack = TUMBALO_PACK_DIR;
    std::vector<std::string> voices;
    const json records = json::parse(Read(pack / list));
    for (const json& thing : records["sceneObjectsData"])
        voices.push_back(json::parse(Read(pack / thing.get<std::string>()))["audioName"]);
    return voices;
}

// A round of one kind: its card, its spoken sentence, and whether the right tile's word goes
// with the asked item the title said.
struct RoundCase {
    const char* name;
    const char* lang;
    Point card;
    const char* sentence;
    bool object;  // the title ends with "object"
    std::function<bool(const std::string& item, const std::string& word)> matches;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.name;
}

bool Same(const std::string& item, const std::string& word) {
    return item == word;
}

// The asked vowel's clip is ".../letter/<v>.ogg"; the right word is one of that vowel's.
bool OfTheVowel(const char* lang, const std::string& item, const std::string& word) {
    const std::string vowel = item.substr(item.rfind('/') + 1, 1);
    const std::vector<std::string> words =
        VoicesOf(std::string("content/classic/") + lang + "/vowel_" + vowel + ".json");
    return std::find(words.begin(), words.end(), word) != words.end();
}

// clang-format off
const RoundCase kRounds[] = {
    {"VowelsInEnglish", "en", kVowels, "voice/en/title/classic_vowels.ogg", false,
     [](const std::string& item, const std::string& word) { return OfTheVowel("en", item, word); }},
    {"NumbersInSpanish", "es", kNumbers, "voice/es/title/classic_numbers.ogg", false, Same},
    {"ColoursInEnglish", "en", kColours, "voice/en/title/classic_colours.ogg", true, Same},
    // The English size title says the superlative of the word on the right tile.
    {"SizesInEnglish", "en", kSizes, "voice/en/title/classic_sizes.ogg", true,
     [](const std::string& item, const std::string& word) {
         return item.substr(item.size() - 5) == word.substr(word.size() - 5) &&
                item.find("classic_superlative_") != std::string::npos &&
                word.find("classic_size_") != std::string::npos; }},
    {"ShapesInSpanish", "es", kShapes, "voice/es/title/classic_shapes.ogg", false, Same},
};
// clang-format on

class ClassicQuizRound : public ::testing::TestWithParam<RoundCase> {};

// The real game from the command line: after the intro the child opens a kind on the menu, the
// rocket crosses the sky, the tiles come in and the title is said; the child then touches the
// tiles from left to right. Each touch is heard with its word, wrong ones first, then the right
// one, whose word is what the title asked; the next question comes by itself.
TEST_P(ClassicQuizRound, AChildPlaysARoundOfTheKindFromTheMenu) {
    const RoundCase& c = GetParam();
    Script taps = Script().Tap(4.0, c.card);
    for (int i = 0; i < 3; ++i)
        taps.Tap(11.0 + 1.2 * i, kTiles[i]);
    const HeadlessRun run = RunHeadless(
        std::string("--scene ClassicQuiz --seed 21 --seconds 21 --every 5 --lang ") + c.lang, taps);
    ASSERT_EQ(run.status, 0);

    struct Clip {
        std::string source, clip;
        double time;
    };
    std::vector<Clip> voice, tiles;
    for (const json& e : run.Events("clip_started")) {
        const Clip clip{e["source"], e["clip"], e["time"]};
        if (clip.source == "/ClassicGame/Voice") voice.push_back(clip);
        if (clip.source.starts_with("/Canvas/Quiz/Setup/Tile")) tiles.push_back(clip);
    }
    // The greeting, the menu's instruction, then the title: the sentence, the item (, object).
    ASSERT_GE(voice.size(), 4u);
    EXPECT_EQ(voice[2].clip, c.sentence);
    EXPECT_GT(voice[2].time, 4.0 + 2.4);
    const std::string item = voice[3].clip;
    std::size_t next = 4;
    if (c.object) {
        ASSERT_GT(voice.size(), next);
        EXPECT_EQ(voice[next++].clip, "voice/en/title/object.ogg");
    }
    EXPECT_LT(voice[next - 1].time, 11.0);

    // Wrong ones, then the right one; each effect with its word in the same frame.
    ASSERT_GE(tiles.size(), 1u);
    ASSERT_LE(tiles.size(), 3u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].clip,
                  i + 1 == tiles.size() ? "effects/correct.ogg" : "effects/wrong.ogg");
        ASSERT_GT(voice.size(), next);
        EXPECT_DOUBLE_EQ(voice[next].time, tiles[i].time);
        if (i + 1 == tiles.size()) {
            EXPECT_TRUE(c.matches(item, voice[next].clip)) << item << " / " << voice[next].clip;
        }
        ++next;
    }
    // The next question, by itself: the tiles go, the rocket crosses again, the title is said.
    ASSERT_GT(voice.size(), next);
    EXPECT_EQ(voice[next].clip, c.sentence);
    EXPECT_NEAR(voice[next].time - tiles.back().time, 2.6 + 0.1 + 2.3 + 0.5, 0.1);

    // On screen: the tiles are out of sight while the rocket flies, then in.
    const Rgb flying = run.ScreenshotAt(5.0).At(kTileTop);
    const Rgb in = run.ScreenshotAt(10.0).At(kTileTop);
    EXPECT_LT(flying.r + flying.g + flying.b, 3 * 200);
    EXPECT_GT(in.r + in.g + in.b, 3 * 240);
    for (const json& line : run.Events("log"))
        EXPECT_EQ(line["level"], "debug") << line["text"];
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClassicQuizRound, ::testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The quiz played in-process, touch by touch, to read what it shows.
class ClassicQuizScene : public ::testing::Test {
protected:
    ClassicQuizScene() {
        oc::Game::sounds = true;
        oc::Game::music = true;
    }
    ~ClassicQuizScene() override {
        oc::Game::sounds = true;
        oc::Game::music = true;
    }
    void Load(const char* scene, engine::SystemLanguage language) {
        t.world.GetService<engine::Device>().SetLanguageOverride(language);
        ASSERT_NE(t.LoadListedScene(scene), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    void Tap(Point p) {
        t.world.GetService<engine::Input>().Tap(
            {static_cast<float>(p.x), static_cast<float>(1080 - p.y)});
        t.Step();
    }
    engine::SceneObject& At(const std::string& path) {
        engine::SceneObject* found = nullptr;
        for (engine::Scene* scene : t.world.LoadedScenes())
            for (int i = 0; i < scene->RootCount() && !found; ++i)
                if (scene->Root(i).Name() == "Canvas") found = scene->Root(i).FindChild(path);
        if (!found) throw std::runtime_error("nothing at " + path);
        return *found;
    }
    std::string TextAt(const std::string& path) {
        return At(path).GetComponent<engine::Text>()->GetText();
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    oc::Game& Quiz() { return *oc::Game::instance.Get(); }
    std::string Loaded() {
        std::string names;
        for (const engine::Scene* scene : t.world.LoadedScenes())
            if (scene->Name() != "DontDestroyOnLoad") names += scene->Name();
        return names;
    }
    Lines Heard() {
        Lines heard;
        for (const engine::PlaybackEntry& e : t.world.GetService<engine::AudioService>().Record())
            if (e.change == engine::PlaybackChange::Started) heard.push_back(e.clip);
        t.world.GetService<engine::AudioService>().ClearRecord();
        return heard;
    }

    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
};

TEST_F(ClassicQuizScene, ThePlayMenusCardLeadsInAndTheQuizsMenuLeadsBackOrHome) {
    Load("PlayMenu", engine::SystemLanguage::Spanish);
    t.Advance(0.5);
    Tap({1368, 830});
    t.Advance(1.5);
    EXPECT_EQ(Loaded(), "ClassicQuiz");
    t.Advance(3.5);
    ASSERT_TRUE(Shown("Menu"));
    Tap(kArrow);
    t.Advance(1.0);
    EXPECT_EQ(Loaded(), "PlayMenu");

    Load("ClassicQuiz", engine::SystemLanguage::Spanish);
    t.Advance(3.5);
    Tap(kHouse);
    t.Advance(1.0);
    EXPECT_EQ(Loaded(), "MainMenu");
}

TEST_F(ClassicQuizScene, FromAQuestionTheArrowLeadsBackToTheQuizsMenuAndTheHouseHome) {
    Load("ClassicQuiz", engine::SystemLanguage::English);
    t.Advance(3.5);
    Tap(kColours);
    t.Advance(4.0);
    ASSERT_TRUE(Shown("Quiz/Setup/Title"));
    Tap(kArrow);
    t.Advance(0.5);
    EXPECT_TRUE(Shown("Menu"));
    EXPECT_FALSE(Shown("Quiz"));
    EXPECT_EQ(Quiz().gameState, oc::GameState::Menu);

    Tap(kShapes);
    t.Advance(4.0);
    Tap(kHouse);
    t.Advance(1.0);
    EXPECT_EQ(Loaded(), "MainMenu");
}

// The language button of a question deals a new question in the other language at once, brings
// it in and says it; the menu's button relabels the menu and says its instruction again.
TEST_F(ClassicQuizScene, TheLanguageButtonsSwitchTheMenuAndTheQuestionAtOnce) {
    Load("ClassicQuiz", engine::SystemLanguage::Spanish);
    t.Advance(3.5);
    EXPECT_EQ(TextAt("Menu/TitlePanel/Title"), "¡Elige un juego!");
    Heard();
    Tap(kFlag);
    EXPECT_EQ(TextAt("Menu/TitlePanel/Title"), "Choose a game!");
    EXPECT_EQ(TextAt("Menu/Numbers/Label"), "Numbers");
    EXPECT_EQ(Heard(), (Lines{"effects/click.ogg", "voice/en/title/playMenu.ogg"}));
    Tap(kFlag);
    EXPECT_EQ(TextAt("Menu/Numbers/Label"), "Números");

    Tap(kNumbers);
    t.Advance(5.0);
    ASSERT_EQ(TextAt("Quiz/Setup/Title").rfind("Elige el número  ", 0), 0u);
    Heard();
    Tap(kFlag);
    EXPECT_EQ(TextAt("Quiz/Setup/Title").rfind("Choose the number ", 0), 0u);
    const std::string english = " one two three four five six seven eight nine ";
    for (int i = 0; i < 3; ++i) {
        const std::string label =
            TextAt("Quiz/Setup/Tile" + std::to_string(i) + "/Body/Band/Label");
        EXPECT_NE(english.find(" " + label + " "), std::string::npos) << label;
    }
    t.Advance(1.0);
    const Lines heard = Heard();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "effects/click.ogg");
    EXPECT_EQ(heard[1], "voice/en/title/classic_numbers.ogg");
}

// A Spanish tile shows its picture's name: the Spanish word the picture carries, accents and
// all, though its file is named in ASCII.
TEST_F(ClassicQuizScene, SpanishTilesShowTheirWordsWithTheirAccents) {
    Load("ClassicQuiz", engine::SystemLanguage::Spanish);
    t.Advance(3.5);
    std::set<std::string> shown;
    for (Point kind : {kShapes, kVowels}) {
        if (Quiz().gameState != oc::GameState::Menu) {
            Tap(kArrow);
            t.Advance(0.5);
        }
        Tap(kind);
        t.Advance(4.0);
        for (int round = 0; round < 40; ++round) {
            Quiz().ChangeLanguageResetMiniGame();
            t.Step();
            for (int i = 0; i < 3; ++i)
                shown.insert(TextAt("Quiz/Setup/Tile" + std::to_string(i) + "/Body/Band/Label"));
        }
    }
    for (const char* word : {"pentágono", "círculo", "triángulo", "uña", "águila", "iglú"})
        EXPECT_TRUE(shown.count(word)) << word;
    for (const char* file : {"pentagono", "circulo", "triangulo", "una", "aguila", "iglu"})
        EXPECT_FALSE(shown.count(file)) << file;
}

// A right tile touched twice while the question is won brings one next question, and the win is
// told once.
TEST_F(ClassicQuizScene, ARightTileTouchedTwiceBringsOneNextQuestion) {
    Load("ClassicQuiz", engine::SystemLanguage::Spanish);
    t.Advance(3.5);
    Tap(kNumbers);
    t.Advance(6.0);
    const Point right = kTiles[Quiz().answerItem];
    Heard();
    Tap(right);
    t.Advance(0.5);
    Tap(right);
    const std::string title = "voice/es/title/classic_numbers.ogg";
    // The next question is said 2.6 + 0.1 + 2.3 + 0.5 s after the win, and stays.
    t.Advance(5.8);
    Lines heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), title), 1);
    t.Advance(10.0);
    heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), title), 0);
    const Lines logged = t.LogLines();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "game event activity_won: ClassicQuiz"), 1);
    // The next question stands, its tiles in and usable.
    EXPECT_EQ(Quiz().gameState, oc::GameState::MiniGame);
    EXPECT_TRUE(At("Quiz/Setup/Tile0").GetComponent<engine::Button>()->Interactable());
}

// Behind the gear: with sounds off the menu's cards open their question in the frame of the
// touch and nothing of the quiz is heard; the music switch mutes and unmutes the tune.
TEST_F(ClassicQuizScene, TheSettingsSwitchTheSoundsAndTheMusic) {
    Load("ClassicQuiz", engine::SystemLanguage::Spanish);
    t.Advance(3.5);
    auto& tune = *t.Find("ClassicGame").GetComponent<engine::AudioSource>();
    Tap(kGear);
    ASSERT_TRUE(Shown("Menu/Settings"));
    Tap(kMusic);
    EXPECT_TRUE(tune.Mute());
    Tap(kMusic);
    EXPECT_FALSE(tune.Mute());
    Tap(kSound);
    EXPECT_FALSE(oc::Game::sounds);
    Tap(kClose);
    EXPECT_FALSE(Shown("Menu/Settings"));
    Heard();

    Tap(kSizes);
    EXPECT_TRUE(Shown("Quiz"));
    t.Advance(4.0);
    for (const Point& tile : kTiles)
        Tap(tile);
    t.Advance(1.0);
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_TRUE(tune.IsPlaying());
}

}  // namespace
}  // namespace test
