// The puzzle screen played as a child plays it: where the pieces wait and where they belong is
// read from the real scene, then the real executable runs headless with those drags and is read
// back through its trace and its screenshots.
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
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using Json = nlohmann::json;
using Quirlo::NewClass::PuzzleMiniGame::Piece;
using Quirlo::NewClass::PuzzleMiniGame::PuzzleController;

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
double AddDrags(Script& script, double at, const std::vector<Drag>& drags) {
    for (const Drag& d : drags) {
        script.Drag(at, {d.from.x, d.from.y}, {d.to.x, d.to.y}, 6, 0.05, 0.05);
        at += 0.6;
    }
    return at;
}

HeadlessRun Play(const char* lang, double seconds, const Script& script) {
    HeadlessRun run = RunHeadless(std::string("--scene Puzzle --lang ") + lang + " --seconds " +
                                      std::to_string(seconds) + " --every 1",
                                  script);
    EXPECT_EQ(run.status, 0) << run.folder;
    return run;
}

// The clips one source started, in order.
Lines StartedBy(const HeadlessRun& run, const std::string& source) {
    Lines clips;
    for (const Json& line : run.Events("clip_started", "source", source))
        clips.push_back(line["clip"].get<std::string>());
    return clips;
}
std::size_t Count(const HeadlessRun& run, const std::string& clip) {
    return run.Events("clip_started", "clip", clip).size();
}

// How far the board's pixels are from white on average: the veiled picture is pale, the
// finished one shows its colours.
double Colourfulness(const Screenshot& shot) {
    double sum = 0;
    int n = 0;
    for (int y = 300; y < 800; y += 6)
        for (int x = 220; x < 900; x += 6) {
            const Rgb p = shot.At(x, y);
            sum += (255 - p.r) + (255 - p.g) + (255 - p.b);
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

    Script script;
    double at = AddDrags(script, 1.0, first);  // ardilla; the win follows the last snap
    at = AddDrags(script, at + 3.0, second);   // águila, once it has come
    // Abeja comes by itself; the language toggle brings a new picture in English (anchor).
    script.Tap(at + 3.0, {1787, 133});
    AddDrags(script, at + 3.5, second);  // square pictures all: the same places
    const double end = at + 3.5 + 0.6 * 9 + 3.0;

    const HeadlessRun run = Play("es", end, script);
    EXPECT_EQ(run.Problems(), Lines{});
    EXPECT_EQ(Count(run, "effects/snap.ogg"), 27u);
    EXPECT_EQ(Count(run, "effects/whoosh.ogg"), 0u);
    EXPECT_EQ(Count(run, "effects/win.ogg"), 3u);
    EXPECT_EQ(run.GameEvents("activity_won").size(), 3u);  // each win a local game event
    EXPECT_EQ(StartedBy(run, "/WordVoice"),
              (Lines{"voice/es/ardilla.ogg", "voice/es/aguila.ogg", "voice/en/ancla.ogg"}));
    EXPECT_EQ(StartedBy(run, "/Praise"),
              (Lines{"voice/es/title/wellDone.ogg", "voice/es/title/wellDone.ogg",
                     "voice/en/title/wellDone.ogg"}));
    // The instruction at arrival, and again in the language the toggle chose.
    EXPECT_EQ(StartedBy(run, "/Voice"),
              (Lines{"voice/es/title/puzzle.ogg", "voice/en/title/puzzle.ogg"}));
    // The cheer comes with the last snap; the word after it.
    const double win = run.TimeOf("clip_started", "clip", "effects/win.ogg");
    EXPECT_NEAR(win, 1.0 + 0.6 * 8 + 0.35, 0.05);
    EXPECT_NEAR(run.TimeOf("clip_started", "clip", "voice/es/ardilla.ogg") - win, 1.0, 0.05);

    // The veiled picture before, the whole picture once every piece is in.
    const double veiled = Colourfulness(run.ScreenshotAt(1));
    const double solved = Colourfulness(run.ScreenshotAt(static_cast<int>(win) + 1));
    EXPECT_GT(solved, veiled + 15) << veiled << " then " << solved;
}

TEST_F(PuzzleScene, AStraightFirstPuzzleInEnglishAndAPieceDroppedAwayFliesBack) {
    std::vector<Drag> drags = Solution(t);
    Script script;
    // The first piece let go far from its place goes home, then is brought to it.
    const double at = AddDrags(script, 1.0, {{drags[0].from, {560, 120}}});
    AddDrags(script, at, drags);
    const HeadlessRun run = Play("en", at + 0.6 * 9 + 2.0, script);
    EXPECT_EQ(run.Problems(), Lines{});
    EXPECT_EQ(Count(run, "effects/whoosh.ogg"), 1u);
    EXPECT_EQ(Count(run, "effects/snap.ogg"), 9u);
    EXPECT_EQ(StartedBy(run, "/WordVoice"), Lines{"voice/en/hormiga.ogg"});
    EXPECT_EQ(StartedBy(run, "/Voice"), Lines{"voice/en/title/puzzle.ogg"});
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
