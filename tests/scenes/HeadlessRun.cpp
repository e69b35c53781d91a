/*
 * Runs the game executable through the shell and reads back what it leaves in a test folder.
 * RunHeadless builds the command line, waits for the process to end, then keeps its exit status
 * and the trace, one JSON object per line. The query methods filter that trace by event name and
 * then by one field, returning copies in trace order. Screenshots stay on disk: the trace only
 * names their files, and one is decoded when a test asks for it, so the folder must still exist
 * then.
 */
#include "tests/scenes/HeadlessRun.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/support/TestFolder.h"

namespace test {

std::vector<nlohmann::json> HeadlessRun::Events(std::string_view event) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : trace)
        if (line.value("event", "") == event) found.push_back(line);
    return found;
}

std::vector<nlohmann::json> HeadlessRun::Started(std::string_view prefix) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : Events("clip_started"))
        if (line.value("clip", "").starts_with(prefix)) found.push_back(line);
    return found;
}

std::vector<nlohmann::json> HeadlessRun::GameEvents(std::string_view name) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : Events("game_event"))
        if (line.value("name", "") == name) found.push_back(line);
    return found;
}

std::vector<nlohmann::json> HeadlessRun::Logged(std::string_view text) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : Events("log"))
        if (line.value("text", "") == text) found.push_back(line);
    return found;
}

tumbalo::baker::Image HeadlessRun::ScreenshotAt(double time) const {
    for (const auto& line : Events("screenshot")) {
        // The small slack lets a shot stamped 2.9999999 count as taken at 3, since frame times add
        // up with rounding.
        if (line["time"].get<double>() + 1e-6 < time) continue;
        std::ifstream in(line["file"].get<std::string>(), std::ios::binary);
        const tumbalo::baker::Bytes bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
        return tumbalo::baker::DecodePng(bytes);
    }
    ADD_FAILURE() << "no screenshot at or after " << time << " s in " << folder;
    return {};
}

HeadlessRun RunHeadless(const std::string& arguments, const nlohmann::json& taps) {
    HeadlessRun run;
    run.folder = test::TestFolder();
    std::string command = std::string(TUMBALO_EXECUTABLE) + " --headless --strict " + arguments +
                          " --screenshots " + (run.folder / "shots").string() + " --trace " +
                          (run.folder / "trace.jsonl").string();
    if (!taps.empty()) {
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the command below reads it.
        std::ofstream(run.folder / "input.json") << nlohmann::json{{"actions", taps}}.dump();
        command += " --input " + (run.folder / "input.json").string();
    }
    command += " 2>" + (run.folder / "stderr.txt").string();
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(run.folder / "trace.jsonl");
    // A line that is not valid JSON throws here and fails the test, while a missing trace file
    // just leaves the trace empty.
    for (std::string line; std::getline(in, line);)
        run.trace.push_back(nlohmann::json::parse(line));
    return run;
}

Rgb PixelAt(const tumbalo::baker::Image& shot, int x, int y) {
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return {};
    // Four bytes per pixel, row after row: in a shot 1920 wide, pixel (2, 1) starts at byte (1 *
    // 1920 + 2) * 4 = 7688.
    const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
    return {p[0], p[1], p[2]};
}

}  // namespace test
