/*
 * Replays scripted input through the real executable and checks the effects in its trace and
 * screenshots, and that a malformed script is refused. RunTumbalo goes through the shell and
 * returns when the process has ended, so ReadTrace and the sprite loader then find finished files.
 * The refusal test opens its own pipe because it needs the message, which RunTumbalo throws away.
 */
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// Gives the exit status, or -1 if the process did not exit normally.
int RunTumbalo(const std::string& arguments) {
    const std::string command = std::string(TUMBALO_EXECUTABLE) + " " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each line must be a whole JSON value, as parse throws on a partial one; read the trace only
// after the run has ended.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The executable as a reviewer runs it: a scripted tap on the showcase's button plays its sounds,
// and the trace and the screenshots show it.
TEST(ReplayTest, AScriptedTapReachesTheButtonAndTheTraceListsTheClipsItStarted) {
    const auto dir = TestFolder();
    const auto script = FixturesDir() / "app/fixtures/replay/tap-showcase-button.json";
    ASSERT_EQ(RunTumbalo("--headless --scene-list scenes/demo/index.json --scene Showcase "
                         "--seconds 1.5 --every 1 --screenshots " +
                         dir.string() + " --input " + script.string() + " --trace " +
                         (dir / "trace.jsonl").string()),
              0);
    std::vector<std::string> started;
    // Stays negative until the first clip starts, so a later clip cannot overwrite the time, and a
    // run without clips fails the check on it.
    double tapAt = -1;
    for (const auto& line : ReadTrace(dir / "trace.jsonl")) {
        if (line["event"] == "clip_started") {
            started.push_back(line["source"].get<std::string>() + " " +
                              line["clip"].get<std::string>());
            if (tapAt < 0) tapAt = line["time"].get<double>();
        }
    }
    // Order matters: the effect has to start before the voice, and an extra clip from elsewhere in
    // the scene would fail this too.
    EXPECT_EQ(started, (std::vector<std::string>{"/Effect effects/star.ogg",
                                                 "/Voice voice/es/manzana.ogg"}));
    EXPECT_NEAR(tapAt, 0.6, 0.05);  // the release of the tap, a tenth of a second after the press

    // One screenshot per second of game time, of the whole screen.
    TestWorld t{{dir}};
    // Taken at 1.00 s, the only later multiple of --every 1 within the 1.5 s run. The name is
    // relative because the test world has the output folder as its assets folder.
    const engine::Sprite* shot = t.world.Assets().LoadSprite("shot-0001-t0001.00.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 1920);
    EXPECT_EQ(shot->height, 1080);
}

TEST(ReplayTest, ABrokenInputScriptIsRefusedWithItsPlace) {
    const auto file = TestFolder() / "bad-input.json";
    // The tap has one coordinate instead of two; it is valid JSON, so the refusal comes from
    // checking the action and names its index.
    std::ofstream(file) << R"({ "actions": [ { "at": 1, "tap": [1] } ] })";
    const std::string command = std::string(TUMBALO_EXECUTABLE) +
                                " --headless --seconds 1 --input " + file.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(output.find("actions[0]: \"tap\" takes [x, y]"), std::string::npos) << output;
}

}  // namespace
}  // namespace test
