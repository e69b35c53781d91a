// The puzzle screen played as a child plays it: where the pieces wait and where they belong is
// read from the real scene, then the real executable runs headless with those drags and is read
// back through its trace and its screenshots.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/events/CallbackSimple.h"
#include "game/minigames/puzzle/Piece.h"
#include "game/minigames/puzzle/PuzzleController.h"
#include "game/minigames/puzzle/PuzzleControllerListener.h"
#include "tests/support/TestWorld.h"
#include "tools/baker/Raster.h"

namespace test {
namespace {

using engine::Vector2;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;
using Quirlo::NewClass::PuzzleMiniGame::Piece;
using Quirlo::NewClass::PuzzleMiniGame::PuzzleController;
namespace fs = std::filesystem;

// A place of its own for every test and every build.
fs::path RunDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::string build = std::to_string(std::hash<std::string>{}(TUMBALO_PACK_DIR));
    return fs::path(::testing::TempDir()) / ("tumbalo-" + build) / name;
}

// A piece's drag: from where it waits to where it belongs, in screen pixels from the top left.
struct Drag {
    Vector2 from, to;
};

// The drags that solve the puzzle on the screen now, read from the loaded scene.
std::vector<Drag> Solution(TestWorld& t) {
    const engine::Camera& camera = *engine::Camera::Main(t.world);
    auto screen = [&](const engine::Transform& at) {
        const Vector2 p = camera.WorldToScreenPoint(at.Position()).XY();
        return Vector2{p.x, 1080 - p.y};
    };
    std::vector<Drag> drags;
    for (const auto& piece : t.Find("Controller").GetComponent<PuzzleController>()->pieces)
        drags.push_back({screen(piece->GetTransform()), screen(*piece->pieceTarget)});
    return drags;
}

// Press, slide in six steps over 0.3 s, release; the next piece 0.6 s later.
double AddDrags(Json& actions, double at, const std::vector<Drag>& drags) {
    for (const Drag& d : drags) {
        actions.push_back({{"at", at}, {"press", {d.from.x, d.from.y}}});
        for (int i = 1; i <= 6; ++i) {
            const Vector2 p = d.from + (d.to - d.from) * (static_cast<float>(i) / 6.0f);
            actions.push_back({{"at", at + 0.05 * i}, {"move", {p.x, p.y}}});
        }
        actions.push_back({{"at", at + 0.35}, {"release", {d.to.x, d.to.y}}});
        at += 0.6;
    }
    return at;
}

struct Played {
    fs::path dir;
    std::vector<Json> trace;

    Lines Started(const std::string& source) const {
        Lines clips;
        for (const Json& line : trace)
            if (line["event"] == "clip_started" && line["source"] == source)
                clips.push_back(line["clip"].get<std::string>());
        return clips;
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const Json& line : trace)
            n += line["event"] == "clip_started" && line["clip"] == clip ? 1 : 0;
        return n;
    }
    double FirstStart(const std::string& clip) const {
        for (const Json& line : trace)
            if (line["event"] == "clip_started" && line["clip"] == clip)
                return line["time"].get<double>();
        return -1;
    }
    Lines Warnings() const {
        Lines warnings;
        for (const Json& line : trace)
            if ((line["event"] == "log" && line["level"] != "debug") ||
                line["event"] == "diagnostic")
                warnings.push_back(line["text"].get<std::string>());
        return warnings;
    }
    tumbalo::baker::Image Shot(int second) const {
        char name[64];
        std::snprintf(name, sizeof name, "shot-%04d-t%04d.00.png", second, second);
        std::ifstream in(dir / name, std::ios::binary);
        const tumbalo::baker::Bytes png((std::istreambuf_iterator<char>(in)), {});
        return tumbalo::baker::DecodePng(png);
    }
};

Played Play(const char* lang, double seconds, const Json& actions) {
    Played run{RunDir(), {}};
    fs::remove_all(run.dir);
    fs::create_directories(run.dir);
    std::ofstream(run.dir / "input.json") << Json{{"actions", actions}}.dump();
    const std::string command = std::string(TUMBALO_EXECUTABLE) +
                                " --headless --scene Puzzle --lang " + lang + " --seconds " +
                                std::to_string(seconds) + " --every 1 --screenshots " +
                                run.dir.string() + " --input " + (run.dir / "input.json").string() +
                                " --trace " + (run.dir / "trace.jsonl").string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(run.dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);)
        run.trace.push_back(Json::parse(line));
    return run;
}

// How far the board's pixels are from white on average: the veiled picture is pale, the
// finished one shows its colours.
double Colourfulness(const tumbalo::baker::Image& shot) {
    double sum = 0;
    int n = 0;
    for (int y = 300; y < 800; y += 6)
        for (int x = 220; x < 900; x += 6) {
            const uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
            sum += (255 - p[0]) + (255 - p[1]) + (255 - p[2]);
            ++n;
        }
    return sum / n / 3;
}

class PuzzleScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(t.LoadListedScene("Puzzle"), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
    }
    PuzzleController& Controller() {
        return *t.Find("Controller").GetComponent<PuzzleController>();
    }
    std::string Word() { return t.Find("Word").GetComponent<engine::Text>()->GetText(); }
    // What a win or a toggle does: the next puzzle.
    void NewRound() {
        t.Find("NewRound").GetComponent<Tumbalo::NewClass::CallbackSimple>()->CallEvent();
    }

    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
};

// Two puzzles in Spanish, a tap on the language toggle, a third one in English: every piece is
// dragged home, each win is cheered and says the word, and the next picture comes by itself.
TEST_F(PuzzleScene, ChildrenSolveOnePictureAfterAnotherInBothLanguages) {
    const std::vector<Drag> first = Solution(t);
    ASSERT_EQ(first.size(), 9u);
    NewRound();
    const std::vector<Drag> second = Solution(t);

    Json actions = Json::array();
    double at = AddDrags(actions, 1.0, first);  // ardilla; the win follows the last snap
    at = AddDrags(actions, at + 3.0, second);   // águila, once it has come
    // Abeja comes by itself; the language toggle brings a new picture in English (anchor).
    actions.push_back({{"at", at + 3.0}, {"tap", {1787, 133}}});
    AddDrags(actions, at + 3.5, second);  // square pictures all: the same places
    const double end = at + 3.5 + 0.6 * 9 + 3.0;

    const Played run = Play("es", end, actions);
    EXPECT_EQ(run.Warnings(), Lines{});
    EXPECT_EQ(run.Count("effects/snap.ogg"), 27);
    EXPECT_EQ(run.Count("effects/whoosh.ogg"), 0);
    EXPECT_EQ(run.Count("effects/win.ogg"), 3);
    EXPECT_EQ(run.Started("/WordVoice"),
              (Lines{"voice/es/ardilla.ogg", "voice/es/aguila.ogg", "voice/en/ancla.ogg"}));
    EXPECT_EQ(run.Started("/Praise"),
              (Lines{"voice/es/title/wellDone.ogg", "voice/es/title/wellDone.ogg",
                     "voice/en/title/wellDone.ogg"}));
    // The instruction at arrival, and again in the language the toggle chose.
    EXPECT_EQ(run.Started("/Voice"),
              (Lines{"voice/es/title/puzzle.ogg", "voice/en/title/puzzle.ogg"}));
    // The cheer comes with the last snap; the word after it.
    const double win = run.FirstStart("effects/win.ogg");
    EXPECT_NEAR(win, 1.0 + 0.6 * 8 + 0.35, 0.05);
    EXPECT_NEAR(run.FirstStart("voice/es/ardilla.ogg") - win, 1.0, 0.05);

    // The veiled picture before, the whole picture once every piece is in.
    const double veiled = Colourfulness(run.Shot(1));
    const double solved = Colourfulness(run.Shot(static_cast<int>(win) + 1));
    EXPECT_GT(solved, veiled + 15) << veiled << " then " << solved;
}

TEST_F(PuzzleScene, AStraightFirstPuzzleInEnglishAndAPieceDroppedAwayFliesBack) {
    std::vector<Drag> drags = Solution(t);
    Json actions = Json::array();
    // The first piece let go far from its place goes home, then is brought to it.
    const double at = AddDrags(actions, 1.0, {{drags[0].from, {560, 120}}});
    AddDrags(actions, at, drags);
    const Played run = Play("en", at + 0.6 * 9 + 2.0, actions);
    EXPECT_EQ(run.Warnings(), Lines{});
    EXPECT_EQ(run.Count("effects/whoosh.ogg"), 1);
    EXPECT_EQ(run.Count("effects/snap.ogg"), 9);
    EXPECT_EQ(run.Started("/WordVoice"), Lines{"voice/en/hormiga.ogg"});
    EXPECT_EQ(run.Started("/Voice"), Lines{"voice/en/title/puzzle.ogg"});
}

// In the scene itself: the texts follow the toggle in the frame it is pressed.
TEST_F(PuzzleScene, TheToggleChangesTheTitleAndStartsAPuzzleInTheOtherLanguageAtOnce) {
    EXPECT_EQ(Word(), "ardilla");
    // The long-lived Game knows the screen's controller.
    EXPECT_EQ(t.Find("Game")
                  .GetComponent<Quirlo::NewClass::PuzzleMiniGame::PuzzleControllerListener>()
                  ->puzzleController.Get(),
              &Controller());
    EXPECT_EQ(t.Find("Title").GetComponent<engine::Text>()->GetText(), "¡Arma el rompecabezas!");
    t.Advance(0.5);
    // The toggle's middle; the canvas's world is the screen, counted from the bottom left.
    t.world.GetService<engine::Input>().Tap({1787, 1080 - 133});
    t.Step(2);
    EXPECT_EQ(Tumbalo::NewClass::Game::LanguageIndex(), Tumbalo::NewClass::Language::English);
    EXPECT_EQ(t.Find("Title").GetComponent<engine::Text>()->GetText(), "Put the puzzle together!");
    EXPECT_EQ(Word(), "apple");
    // The instruction, said at arrival and again in English.
    EXPECT_EQ(t.LogLines(), (Lines{"puzzle", "game event language_changed: en", "puzzle"}));
}

}  // namespace
}  // namespace test
