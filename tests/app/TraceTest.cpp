#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
// Parsed in order, so a test can see which keys lead.
using Json = nlohmann::ordered_json;

// The trace fixture played as a reviewer plays it: two taps on Play, one on Stop, a drag that
// ends on the ball, a tap on the ball, Play again, then Next, which loads the other scene.
class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestFolder();
        const std::string command =
            std::string(environment) + " " + TUMBALO_EXECUTABLE + " " + window + " --assets " +
            (FixturesDir() / "app/fixtures/trace").string() + " --pack " + TUMBALO_PACK_DIR +
            " --seconds 3.5 --every 2 --screenshots " + dir.string() + " --input " +
            (FixturesDir() / "app/fixtures/replay/trace-walk.json").string() + " --trace " +
            (dir / "trace.jsonl").string() + " 2>/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);)
            trace.push_back(Json::parse(line));
        ASSERT_FALSE(trace.empty());
    }

    // "<event> <the values of these keys, in order>" of every line of these events.
    Lines Of(std::initializer_list<const char*> events, std::initializer_list<const char*> keys) {
        Lines out;
        for (const auto& line : trace) {
            const std::string event = line["event"];
            if (std::find(events.begin(), events.end(), event) == events.end()) continue;
            std::string text = event;
            for (const char* key : keys)
                if (line.contains(key))
                    text += " " + (line[key].is_string() ? line[key].get<std::string>()
                                                         : line[key].dump());
            out.push_back(text);
        }
        return out;
    }

    const char* environment = "";
    const char* window = "--headless";
    std::filesystem::path dir;
    std::vector<Json> trace;
};

TEST_F(TraceTest,
       EveryPointerActionIsWrittenWithItsPlaceTheTopMostObjectItHitAndWhetherItWentUnanswered) {
    EXPECT_EQ(Of({"input"}, {"action", "x", "y", "hit", "unanswered"}),
              (Lines{"input press 200.0 200.0 /Canvas/Play",
                     "input release 200.0 200.0 /Canvas/Play",
                     "input tap 200.0 200.0 /Canvas/Play",
                     "input press 200.0 200.0 /Canvas/Play",
                     "input release 200.0 200.0 /Canvas/Play",
                     "input tap 200.0 200.0 /Canvas/Play",
                     "input press 500.0 200.0 /Canvas/Stop",
                     "input release 500.0 200.0 /Canvas/Stop",
                     "input tap 500.0 200.0 /Canvas/Stop",
                     "input press 1000.0 700.0 true",  // nothing there
                     "input move 1200.0 700.0",
                     "input release 1560.0 540.0 /Ball",  // a collider, not a tap: it moved
                     "input press 1560.0 540.0 /Ball",
                     "input release 1560.0 540.0 /Ball",
                     "input tap 1560.0 540.0 /Ball",
                     "input press 200.0 200.0 /Canvas/Play",
                     "input release 200.0 200.0 /Canvas/Play",
                     "input tap 200.0 200.0 /Canvas/Play",
                     "input press 800.0 200.0 /Canvas/Next",
                     "input release 800.0 200.0 /Canvas/Next",
                     "input tap 800.0 200.0 /Canvas/Next"}));
}

// Shown text only, when it changes: a second "Playing" writes nothing, nor does "Shown later"
// when its label comes back with it; rich-text tags are not part of what a child reads.
TEST_F(TraceTest, ALabelsTextIsWrittenWhenWhatItShowsChanges) {
    EXPECT_EQ(Of({"text"}, {"object", "text"}),
              (Lines{"text /Canvas/Status Ready", "text /Canvas/Status Playing",
                     "text /Canvas/Later Shown later", "text /Canvas/Status Stopped",
                     "text /Canvas/Status Playing", "text /Canvas/Title Other scene"}));
}

TEST_F(TraceTest, ClipsSayWhetherTheyStartedMutedAndWhyTheyStopped) {
    EXPECT_EQ(Of({"clip_started", "clip_stopped"}, {"source", "muted", "reason"}),
              (Lines{"clip_started /Voice true", "clip_started /Effect false",
                     "clip_stopped /Voice ended", "clip_stopped /Effect replaced",
                     "clip_started /Effect false", "clip_stopped /Effect stopped",
                     "clip_started /Effect false", "clip_stopped /Effect destroyed"}));
}

TEST_F(TraceTest, DiagnosticsAndBoundLogCallsAreWritten) {
    EXPECT_EQ(Of({"diagnostic"}, {"text"}),
              (Lines{"diagnostic scenes/trace.json: /Canvas/Unknown: engine::Text.colour: "
                     "unknown field"}));
    const Lines logs = Of({"log"}, {"level", "text"});
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "log debug /Canvas/Play: play tapped"), 3);
}

// What a scene does when it is created comes after its load line; what its unload stops, after
// its unload line. Every line leads with time, frame and event, which readers of the trace rely
// on, and carries the wall clock beside the game's.
TEST_F(TraceTest, AScenesOwnLinesFollowItsLoadAndEveryLineHasGameAndWallTime) {
    const Lines order = Of({"scene_loaded", "scene_unloaded", "clip_started", "diagnostic"},
                           {"scene", "source", "reason"});
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(Lines(order.begin(), order.begin() + 3),
              (Lines{"scene_loaded Trace", "diagnostic", "clip_started /Voice"}));
    const Lines change =
        Of({"scene_unloaded", "clip_stopped", "scene_loaded"}, {"scene", "reason"});
    EXPECT_EQ(Lines(change.end() - 3, change.end()),
              (Lines{"scene_unloaded Trace", "clip_stopped destroyed", "scene_loaded Other"}));
    double time = 0, wall = 0;
    for (const auto& line : trace) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : line.items())
            if (keys.size() < 4) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"time", "frame", "event", "wall"}))
            << line.dump();
        ASSERT_TRUE(line["time"].is_number() && line["wall"].is_number()) << line.dump();
        EXPECT_GE(line["time"].get<double>(), time) << line.dump();
        EXPECT_GE(line["wall"].get<double>(), wall) << line.dump();
        time = line["time"];
        wall = line["wall"];
    }
}

void ExpectScreenshotsOfTheWholeScreen(const Lines& shots, const std::filesystem::path& dir) {
    ASSERT_EQ(shots.size(), 2u);  // at the first frame and at 2 s
    TestWorld t{{dir}};
    for (const std::string& shot : shots) {
        const std::filesystem::path file = shot.substr(std::string("screenshot ").size());
        const engine::Sprite* picture = t.world.Assets().LoadSprite(file.filename().string());
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->width, 1920);
        EXPECT_EQ(picture->height, 1080);
    }
}

TEST_F(TraceTest, ScreenshotsAreWrittenAndNamed) {
    ExpectScreenshotsOfTheWholeScreen(Of({"screenshot"}, {"file"}), dir);
}

// The same walk in a window (SDL's dummy video driver, so no display is needed).
class WindowTraceTest : public TraceTest {
protected:
    void SetUp() override {
        environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
        window = "--window 320x180";
        TraceTest::SetUp();
    }
};

TEST_F(WindowTraceTest, AWindowWritesScreenshotsOfTheWholeScreenAndTheSameInput) {
    ExpectScreenshotsOfTheWholeScreen(Of({"screenshot"}, {"file"}), dir);
    EXPECT_EQ(Of({"input"}, {"action", "hit"}).size(), 21u);
}

}  // namespace
}  // namespace test
