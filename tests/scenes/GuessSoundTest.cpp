#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/minigames/guess_sound/ButtonOption.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using nlohmann::json;

// The three tiles' centres, in reference-screen pixels from the top left.
constexpr int kTileX[] = {490, 960, 1430};
constexpr int kTileY = 690;

// The instrument a clip is of: "sounds/arpa.ogg" and "voice/en/arpa.ogg" are both "arpa".
std::string Thing(const std::string& clip) {
    const auto slash = clip.rfind('/');
    return clip.substr(slash + 1, clip.size() - slash - 1 - 4);
}

// Pixels of a tile's picture that are neither black, white nor grey.
int ColouredPixels(const Screenshot& shot, int tile) {
    int coloured = 0;
    for (int y = kTileY - 140; y < kTileY + 140; y += 2)
        for (int x = kTileX[tile] - 140; x < kTileX[tile] + 140; x += 2) {
            const Rgb p = shot.At(x, y);
            coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
        }
    return coloured;
}

class GuessSoundPlayed : public ::testing::TestWithParam<const char*> {};

// A child who does not know the answer touches the tiles from left to right, in two rounds.
TEST_P(GuessSoundPlayed, TheTitleThenTheSoundAndTheTileThatMadeItWinsThenANewQuestionComes) {
    const std::string lang = GetParam();
    Script taps;
    for (double start : {3.0, 12.0})
        for (int tile = 0; tile < 3; ++tile)
            taps.Tap(start + tile, {kTileX[tile], kTileY});
    const HeadlessRun run = RunHeadless(
        "--scene GuessSound --lang " + lang + " --seed 3 --seconds 18 --every 0.5", taps);
    ASSERT_EQ(run.status, 0) << run.folder;

    // Each question: the title, then the sound to guess in the frame the title stopped.
    const auto titles = run.Started("voice/" + lang + "/title/guessSound.ogg");
    const auto sounds = run.Started("sounds/");
    ASSERT_GE(titles.size(), 2u);
    ASSERT_GE(sounds.size(), 2u);
    for (int q = 0; q < 2; ++q) {
        bool stoppedThen = false;
        for (const json& stop : run.Events("clip_stopped"))
            stoppedThen |= stop["source"] == "/Voice" && stop["frame"] == sounds[q]["frame"];
        EXPECT_TRUE(stoppedThen) << "question " << q;
    }

    // Every touch answers at once: the effect and the tile's name together. Wrong tiles name
    // other instruments; the first right tile ends the round and later touches count nothing.
    const auto names = run.Started("voice/" + lang + "/");
    const auto rights = run.Started("effects/correct.ogg");
    const auto wrongs = run.Started("effects/wrong.ogg");
    ASSERT_EQ(rights.size(), 2u);
    for (int q = 0; q < 2; ++q) {
        const std::string asked = Thing(sounds[q]["clip"]);
        std::set<std::string> named;
        for (const json& name : names) {
            if (name["source"] != "/Names") continue;
            const double t = name["time"];
            if (t < sounds[q]["time"].get<double>() || t > rights[q]["time"].get<double>())
                continue;
            named.insert(Thing(name["clip"]));
            const bool right = name["frame"] == rights[q]["frame"];
            EXPECT_EQ(Thing(name["clip"]) == asked, right) << name["clip"] << " for " << asked;
        }
        EXPECT_TRUE(named.count(asked)) << "the right tile said its name";
        const auto won = run.Logged("Win Game C");
        ASSERT_EQ(won.size(), 2u);
        EXPECT_EQ(won[q]["frame"], rights[q]["frame"]);
    }
    // Each win is also a local game event naming the screen.
    const auto wonEvents = run.GameEvents("activity_won");
    ASSERT_EQ(wonEvents.size(), 2u);
    for (int q = 0; q < 2; ++q) {
        EXPECT_EQ(wonEvents[q]["value"], "GuessSound");
        EXPECT_EQ(wonEvents[q]["frame"], rights[q]["frame"]);
    }
    EXPECT_EQ(
        names.size() - titles.size() - run.Started("voice/" + lang + "/title/wellDone").size(),
        rights.size() + wrongs.size());

    // The celebration a second after the right answer, the next title 3.4 s after that.
    const auto cheers = run.Started("effects/win.ogg");
    ASSERT_EQ(cheers.size(), 2u);
    EXPECT_NEAR(cheers[0]["time"].get<double>() - rights[0]["time"].get<double>(), 1.0, 0.05);
    EXPECT_NEAR(titles[1]["time"].get<double>() - cheers[0]["time"].get<double>(), 2.4 + 1.0, 0.05);

    // Silhouettes before the first touch; each touched tile shows its colours for a moment.
    const auto before = run.ScreenshotAt(2.5);
    for (int tile = 0; tile < 3; ++tile)
        EXPECT_EQ(ColouredPixels(before, tile), 0) << "tile " << tile;
    EXPECT_GT(ColouredPixels(run.ScreenshotAt(3.5), 0), 200) << "the first touched tile";
}

INSTANTIATE_TEST_SUITE_P(GuessSound, GuessSoundPlayed, ::testing::Values("es", "en"));

TEST(GuessSoundLanguage, TheLanguageButtonSaysTheTitleAgainAndTheTilesNameInTheNewLanguage) {
    const Script taps = Script().Tap(3.0, {1787, 133}).Tap(6.0, {kTileX[0], kTileY});
    const HeadlessRun run = RunHeadless("--scene GuessSound --lang es --seed 3 --seconds 8", taps);
    ASSERT_EQ(run.status, 0) << run.folder;
    const auto english = run.Started("voice/en/title/guessSound.ogg");
    ASSERT_EQ(english.size(), 1u);
    EXPECT_NEAR(english[0]["time"].get<double>(), 3.1, 0.05);
    const auto names = run.Started("voice/en/");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1]["source"], "/Names");
    EXPECT_TRUE(run.Started("voice/es/").size() == 1u) << "only the first title was Spanish";
}

// Once the title and the sound have been heard nothing moves, and a still stage costs nothing:
// no task, delay or animation is left, before a win and again after the next question came.
TEST(GuessSoundScene, AStillStageLeavesNothingToRunBeforeAndAfterAWin) {
    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
    ASSERT_NE(t.LoadListedScene("GuessSound"), nullptr);
    t.Advance(6.0);
    EXPECT_FALSE(t.world.HasScheduledWork());
    for (int tile = 0; tile < 3; ++tile) {
        auto* option = t.Find("Option" + std::to_string(tile))
                           .GetComponent<Quirlo::NewClass::GuessSoundMiniGame::ButtonOption>();
        if (option->IsCorrect())
            t.world.GetService<engine::Input>().Tap(
                {static_cast<float>(kTileX[tile]), static_cast<float>(1080 - kTileY)});
    }
    t.Advance(3.0);
    EXPECT_TRUE(t.world.HasScheduledWork());  // the celebration, the next question coming
    t.Advance(9.0);
    EXPECT_FALSE(t.world.HasScheduledWork());
}

}  // namespace
}  // namespace test
