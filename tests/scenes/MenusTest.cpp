#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "game/menus/StoreListing.h"
#include "tests/support/HeadlessRun.h"

namespace test {
namespace {

constexpr Point kLearn{420, 570}, kPractice{960, 570}, kPlay{1500, 570};
constexpr Point kToggle{1787, 133}, kRate{1792, 952}, kHome{133, 133};
// The gate's shapes, and its close button.
constexpr Point kCircle{540, 600}, kSquare{1380, 600}, kTriangle{960, 870};

// The real executable, headless, with a script of taps and drags; the trace is read back.
class MenusTest : public ::testing::Test {
protected:
    void Tap(double at, Point p) { script.Tap(at, p); }
    void Drag(double at, Point from, Point to) { script.Drag(at, from, to); }

    // Runs the game and reads its trace; false when it did not exit cleanly.
    bool Run(const std::string& arguments, double seconds, const std::string& part = "") {
        run = RunHeadless("--seed " + std::to_string(kSeed) + " --seconds " +
                              std::to_string(seconds) + " " + arguments,
                          script, part);
        return run.status == 0;
    }

    Lines Events(const std::string& event, const std::string& field) const {
        return run.Values(event, field);
    }
    double TimeOf(const std::string& event, const std::string& field,
                  const std::string& value) const {
        return run.TimeOf(event, field, value);
    }
    Lines Problems() const { return run.Problems(); }

    static constexpr int kSeed = 11;
    Script script;
    HeadlessRun run;
};

TEST_F(MenusTest, TheRunStartsAtBootAndReachesTheMainMenuThroughTheIntroByItself) {
    ASSERT_TRUE(Run("--lang es", 9));
    EXPECT_EQ(Events("scene_loaded", "scene"), (Lines{"Boot", "Intro", "MainMenu"}));
    EXPECT_NEAR(TimeOf("scene_loaded", "scene", "Intro"), 3.0, 0.05);
    // Each later scene's copy of the long-lived Game went at once.
    const Lines logged = Events("log", "text");
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "Destruir"), 2);
    const Lines clips = Events("clip_started", "clip");
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "voice/es/title/hello.ogg"), 1);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "voice/es/title/mainMenu.ogg"), 1);
    EXPECT_GT(TimeOf("clip_started", "clip", "voice/es/title/mainMenu.ogg"),
              TimeOf("scene_loaded", "scene", "MainMenu"));
    EXPECT_EQ(Problems(), Lines{});
}

TEST_F(MenusTest, TheLanguageToggleSwitchesTheVoicesAtOnceAndThePlayEntryLeadsToThePlayMenu) {
    Tap(1.0, kToggle);  // to English: the menu says what to do again, in English
    Tap(3.5, kPlay);
    Tap(7.0, kHome);  // from the play menu back home, still in English
    ASSERT_TRUE(Run("--scene MainMenu --lang es", 9));
    const Lines clips = Events("clip_started", "clip");
    const Lines expected = {"effects/menu_music.ogg",      "voice/es/title/mainMenu.ogg",
                            "effects/click.ogg",           "voice/en/title/mainMenu.ogg",
                            "effects/click.ogg",           "voice/en/title/menuPlay.ogg",
                            "voice/en/title/playMenu.ogg", "effects/click.ogg",
                            "effects/menu_music.ogg",      "voice/en/title/mainMenu.ogg"};
    EXPECT_EQ(clips, expected);
    EXPECT_EQ(Events("scene_loaded", "scene"), (Lines{"MainMenu", "PlayMenu", "MainMenu"}));
    // The entry waits for its name to be said before it leaves.
    const double left = TimeOf("scene_loaded", "scene", "PlayMenu");
    EXPECT_GT(left, 3.6 + 0.8);
    EXPECT_LT(left, 3.6 + 1.2);
    EXPECT_EQ(Problems(), Lines{});
}

// The learn and practice entries lead to their menus once those scenes exist.
TEST_F(MenusTest, TheLearnAndPracticeEntriesTakeTheHubsRoutes) {
    for (const auto& [entry, scene] :
         {std::pair{kLearn, "LearnMenu"}, {kPractice, "PracticeMenu"}}) {
        if (!Listed(scene)) continue;
        SCOPED_TRACE(scene);
        script = Script();
        Tap(1.0, entry);
        ASSERT_TRUE(Run("--scene MainMenu", 3, scene));
        EXPECT_EQ(Events("scene_loaded", "scene"), (Lines{"MainMenu", scene}));
    }
}

TEST_F(MenusTest, TheRatingLinkOpensTheListingOnlyOnceTheGateIsPassed) {
    // The run's random source gives the gate's options; draw them as the game will.
    engine::Random::SetSeed(kSeed);
    const int first = engine::Random::Range(0, 3), second = engine::Random::Range(0, 3);
    const Point right[3][2] = {{kCircle, kSquare}, {kCircle, kTriangle}, {kSquare, kTriangle}};
    const int wrong = (first + 1) % 3;  // another option's pair: wrong for this one

    Tap(1.0, kRate);
    Drag(2.0, right[wrong][0], right[wrong][1]);
    Tap(4.0, kRate);
    Drag(5.0, right[second][0], right[second][1]);
    Tap(7.0, kRate);  // asked again, and left: nothing more is opened
    ASSERT_TRUE(Run("--scene MainMenu", 8));
    EXPECT_EQ(Events("url_opened", "url"), Lines{Tumbalo::NewClass::StoreListing::kBuiltInAddress});
    const double opened =
        TimeOf("url_opened", "url", Tumbalo::NewClass::StoreListing::kBuiltInAddress);
    EXPECT_GT(opened, 5.0);
    EXPECT_LT(opened, 5.7);
    EXPECT_EQ(Events("scene_loaded", "scene"), Lines{"MainMenu"});
    EXPECT_EQ(Problems(), Lines{});
}

}  // namespace
}  // namespace test
