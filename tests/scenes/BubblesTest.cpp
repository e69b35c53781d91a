#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

using nlohmann::json;

// Where the five bubbles rest, in reference-screen pixels from the top left.
constexpr int kRestX[] = {320, 640, 960, 1280, 1600};
constexpr int kRestY[] = {510, 610, 490, 590, 520};
constexpr Point kToggle{1787, 133};

// A child tapping around the five resting places, one after another.
Script TapsAroundTheBubbles(double from, double to) {
    Script taps;
    int k = 0;
    for (double t = from; t < to; t += 0.12, ++k)
        taps.Tap(t, {kRestX[k % 5], kRestY[k % 5]});
    return taps;
}

// The clip of the walk's first item: the first syllable or picture of the first group.
std::string FirstClip(const std::string& scene, const std::string& lang) {
    if (scene == "BubblesSyllables") {
        const json groups = PackRecord("content/syllables/" + lang + "/all.json");
        const json group = PackRecord(groups["titlesArrayX2"][0]);
        return PackRecord(group["titles"][0])["audio"];
    }
    const json groups = PackRecord("content/letters/" + lang + "/alphabet.json");
    const json group = PackRecord(groups["sceneObjectsDataArrayX2"][0]);
    return PackRecord(group["sceneObjectsData"][0])["audioName"];
}

bool IsBannerYellow(const Rgb& p) {
    return p.r > 220 && p.g > 180 && p.b < 120;
}

struct PlayCase {
    const char* scene;
    const char* lang;
    const char* instruction;
};

void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << c.scene << " " << c.lang;
}

class BubblesPlayed : public ::testing::TestWithParam<PlayCase> {};

TEST_P(BubblesPlayed, FifteenPopsWinACelebrationAndANewGameFollowsByItself) {
    const PlayCase& c = GetParam();
    const HeadlessRun run = RunHeadless(std::string("--scene ") + c.scene + " --lang " + c.lang +
                                            " --seed 1 --seconds 31 --every 1",
                                        TapsAroundTheBubbles(4.0, 31.0));
    ASSERT_EQ(run.status, 0) << run.folder;
    const std::string voice = std::string("voice/") + c.lang + "/";

    // The instruction is said on arrival, in the run's language (and again at a tap that
    // misses every bubble, left out here).
    const auto instruction = run.NotAnsweringNothing(run.Started(voice + "title/" + c.instruction));
    ASSERT_EQ(instruction.size(), 1u);
    EXPECT_EQ(instruction[0]["time"].get<double>(), 0.0);

    // Every pop is heard with the voice of what the bubble carried, in the same frame.
    const auto wins = run.Logged("WIN");
    ASSERT_EQ(wins.size(), 1u);
    const double won = wins[0]["time"];
    std::vector<json> pops, popsAfter;
    for (const json& pop : run.Started("effects/pop.ogg"))
        (pop["time"].get<double>() <= won ? pops : popsAfter).push_back(pop);
    ASSERT_EQ(pops.size(), 15u) << "a game takes exactly maxPointToWin pops";
    for (const json& pop : run.Started("effects/pop.ogg")) {
        const std::string bubble = pop["source"];
        bool said = false;
        for (const json& v : run.Started(voice))
            said |= v["frame"] == pop["frame"] && v["source"] == bubble + "/Voice";
        EXPECT_TRUE(said) << bubble << " at " << pop["time"];
    }
    const auto words = run.NotAnsweringNothing(run.Started(voice));
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[1]["clip"], FirstClip(c.scene, c.lang)) << "the first bubble: the first item";

    // The celebration 2.2 s after the win, once the bubbles have left.
    const auto cheers = run.Started("effects/win.ogg");
    ASSERT_EQ(cheers.size(), 1u);
    const double cheered = cheers[0]["time"];
    EXPECT_NEAR(cheered - won, 5 * 0.2 + 1.2, 0.05);
    const auto praise = run.Started(voice + "title/wellDone.ogg");
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_EQ(praise[0]["frame"], cheers[0]["frame"]);
    const auto wonEvents = run.GameEvents("activity_won");  // a local game event
    ASSERT_EQ(wonEvents.size(), 1u);
    EXPECT_EQ(wonEvents[0]["value"], c.scene);
    EXPECT_EQ(wonEvents[0]["frame"], cheers[0]["frame"]);

    // The banner is on the screen during the celebration and gone before it.
    EXPECT_FALSE(IsBannerYellow(run.ScreenshotAt(won - 1.0).At(960, 565)));
    EXPECT_TRUE(IsBannerYellow(run.ScreenshotAt(cheered + 1.0).At(960, 565)));

    // A new game by itself: 2.6 s of celebration, the first bubble 1.8 s after the reset, and
    // the child pops it as it rises.
    ASSERT_FALSE(popsAfter.empty());
    EXPECT_EQ(popsAfter[0]["source"], "/Canvas/Bubbles/Bubble0");
    EXPECT_GT(popsAfter[0]["time"].get<double>(), cheered + 2.6 + 1.9);
}

INSTANTIATE_TEST_SUITE_P(
    Bubbles, BubblesPlayed,
    ::testing::Values(PlayCase{"BubblesSyllables", "es", "bubblesSyllables.ogg"},
                      PlayCase{"BubblesSyllables", "en", "bubblesSyllables.ogg"},
                      PlayCase{"BubblesPictures", "es", "bubblesPictures.ogg"},
                      PlayCase{"BubblesPictures", "en", "bubblesPictures.ogg"}),
    [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.lang; });

TEST(BubblesLanguage, TheLanguageButtonSwitchesTheInstructionAndEveryBubbleAtOnce) {
    const Script taps = Script().Tap(3.0, kToggle).Then(TapsAroundTheBubbles(6.0, 14.0));
    const HeadlessRun run =
        RunHeadless("--scene BubblesSyllables --lang es --seed 1 --seconds 14", taps);
    ASSERT_EQ(run.status, 0) << run.folder;
    const auto english =
        run.NotAnsweringNothing(run.Started("voice/en/title/bubblesSyllables.ogg"));
    ASSERT_EQ(english.size(), 1u);
    const double switched = english[0]["time"];
    EXPECT_NEAR(switched, 3.1, 0.05) << "said again when the tap is released";
    // Every bubble is filled again in the new language in the frame of the switch.
    int refilled = 0;
    for (const json& line : run.Events("log"))
        refilled += line["frame"] == english[0]["frame"] &&
                    line["text"].get<std::string>().starts_with("BUBBLE INDEX");
    EXPECT_EQ(refilled, 5);
    const auto pops = run.Started("effects/pop.ogg");
    ASSERT_FALSE(pops.empty());
    for (const json& word : run.Started("voice/")) {
        if (word["time"].get<double>() <= switched) continue;
        EXPECT_TRUE(word["clip"].get<std::string>().starts_with("voice/en/")) << word["clip"];
    }
}

}  // namespace
}  // namespace test
