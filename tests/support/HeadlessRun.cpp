/*
 * Runs the game's executable as a child process on a scripted input and answers questions about
 * what the run left in its folder: a trace of one JSON object per line, screenshots and the two
 * output streams. A Script collects timed actions, which RunHeadless writes to input.json before
 * it starts the process, waits for its end and reads the trace into memory. The queries filter
 * that trace, mostly through Events, and the screenshot functions go from a time to a trace line
 * to the PNG it names. Queries that stop at the first match rely on the trace being in time order.
 */
#include "tests/support/HeadlessRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "Raster.h"
#include "tests/support/TestFolder.h"

namespace test {

// Add(0.5, "tap", {100, 200}) appends {"at": 0.5, "tap": [100, 200]}. The action's name is the
// key, which is how TapAnswers picks out the taps. Actions stay in the order of the calls; nothing
// sorts them by time.
Script& Script::Add(double at, const char* action, Point p) {
    actions.push_back({{"at", at}, {action, {p.x, p.y}}});
    return *this;
}

Script& Script::Tap(double at, Point p) {
    return Add(at, "tap", p);
}
Script& Script::Press(double at, Point p) {
    return Add(at, "press", p);
}
Script& Script::Move(double at, Point p) {
    return Add(at, "move", p);
}
Script& Script::Release(double at, Point p) {
    return Add(at, "release", p);
}

// With at 1.0, x from 0 to 100, 4 steps of 0.05 s and releaseAfter 0.1, it presses at 1.0, moves
// to 25, 50, 75 and 100 at 1.05 to 1.2, and lets go at 1.3. With no steps there is no move, and
// the release alone lands on the far point.
Script& Script::Drag(double at, Point from, Point to, int steps, double stepSeconds,
                     double releaseAfter) {
    Press(at, from);
    for (int k = 1; k <= steps; ++k) {
        const double f = static_cast<double>(k) / steps;
        Move(at + stepSeconds * k, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    return Release(at + stepSeconds * steps + releaseAfter, to);
}

// The other script's times are copied unshifted, so both scripts must count from the same start.
Script& Script::Then(const Script& other) {
    for (const nlohmann::json& action : other.actions)
        actions.push_back(action);
    return *this;
}

Screenshot::Screenshot(int width, int height, std::vector<std::uint8_t> rgba)
    : width(width), height(height), rgba(std::move(rgba)) {}

// Outside the picture the answer is a default Rgb, so callers may probe past the edges. Pixels
// take four bytes, row by row: in a picture 1920 wide, (10, 2) begins at byte (2 * 1920 + 10) * 4
// = 15400. The fourth byte is left out.
Rgb Screenshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Samples a square, not a disc: radius 2 and step 2 give 3 by 3 points, and 6 near ones make 0.67.
// A channel off by exactly the tolerance is not near, so tolerance 0 matches nothing. Points
// outside the picture still count in the total. The step must be positive or the loops never end.
double Screenshot::ShareNear(Point centre, int radius, Rgb colour, int tolerance, int step) const {
    int near = 0, all = 0;
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (int y = cy - radius; y <= cy + radius; y += step)
        for (int x = cx - radius; x <= cx + radius; x += step, ++all) {
            const Rgb p = At(x, y);
            near += std::abs(p.r - colour.r) < tolerance && std::abs(p.g - colour.g) < tolerance &&
                    std::abs(p.b - colour.b) < tolerance;
        }
    return all ? static_cast<double>(near) / all : 0.0;
}

std::vector<nlohmann::json> HeadlessRun::Events(std::string_view event) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : trace)
        if (line.value("event", "") == event) found.push_back(line);
    return found;
}

// A line without the key reads as "", so asking for an empty value also finds lines that lack the
// key.
std::vector<nlohmann::json> HeadlessRun::Events(std::string_view event, std::string_view key,
                                                std::string_view value) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : Events(event))
        if (line.value(std::string(key), "") == value) found.push_back(line);
    return found;
}

Lines HeadlessRun::Values(std::string_view event, std::string_view key) const {
    Lines values;
    for (const auto& line : Events(event))
        values.push_back(line.value(std::string(key), ""));
    return values;
}

// The first match counts; -1 means there was none, so check for it before comparing times.
double HeadlessRun::TimeOf(std::string_view event, std::string_view key,
                           std::string_view value) const {
    const auto found = Events(event, key, value);
    return found.empty() ? -1.0 : found.front()["time"].get<double>();
}

std::vector<nlohmann::json> HeadlessRun::Started(std::string_view prefix) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : Events("clip_started"))
        if (line.value("clip", "").starts_with(prefix)) found.push_back(line);
    return found;
}

std::vector<nlohmann::json> HeadlessRun::StartedBy(std::string_view prefix) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : Events("clip_started"))
        if (line.value("source", "").starts_with(prefix)) found.push_back(line);
    return found;
}

// The small allowance keeps a clip whose time differs from the asked one only by rounding.
Lines HeadlessRun::Clips(double from) const {
    Lines clips;
    for (const auto& line : Events("clip_started"))
        if (line["time"].get<double>() >= from - 1e-6) clips.push_back(line.value("clip", ""));
    return clips;
}

std::vector<nlohmann::json> HeadlessRun::GameEvents(std::string_view name) const {
    return Events("game_event", "name", name);
}

std::vector<nlohmann::json> HeadlessRun::Logged(std::string_view text) const {
    return Events("log", "text", text);
}

// A log line without a level counts as a problem too; only "debug" is let through.
Lines HeadlessRun::Problems() const {
    Lines problems;
    for (const auto& line : trace) {
        const std::string event = line.value("event", "");
        if ((event == "log" && line.value("level", "") != "debug") || event == "diagnostic")
            problems.push_back(line.value("text", ""));
    }
    return problems;
}

bool HeadlessRun::PressedNothingIn(std::int64_t frame) const {
    for (const auto& line : Events("input", "action", "press"))
        if (line["frame"].get<std::int64_t>() == frame && line.value("unanswered", false))
            return true;
    return false;
}

// Frames are matched by number against this run's own trace, so the lines must come from the same
// run.
std::vector<nlohmann::json> HeadlessRun::NotAnsweringNothing(
    std::vector<nlohmann::json> lines) const {
    std::erase_if(lines, [this](const nlohmann::json& line) {
        return PressedNothingIn(line["frame"].get<std::int64_t>());
    });
    return lines;
}

std::vector<TapAnswer> HeadlessRun::TapAnswers() const {
    std::vector<TapAnswer> answers;
    for (const nlohmann::json& action : script.Actions()) {
        if (!action.contains("tap")) continue;
        // A scripted tap lets go a tenth of a second after it touches. What the touch starts
        // (a thing picked up) answers before that: at once.
        const double touched = action["at"].get<double>();
        TapAnswer a{touched + 0.1,
                    {action["tap"][0].get<double>(), action["tap"][1].get<double>()}};
        // The release as the game took it, in the frame that handled it, when the trace says.
        for (const auto& line : Events("input")) {
            // The first release at or after the planned one replaces the estimate: for a tap at
            // 2.0 planned to end at 2.1, a release traced at 2.12 becomes the moment to measure
            // from.
            const std::string kind = line.value("action", "");
            if ((kind == "release" || kind == "tap") && line["time"].get<double>() >= a.at - 1e-6) {
                a.at = line["time"].get<double>();
                break;
            }
        }
        for (const auto& line : trace) {
            const std::string event = line.value("event", "");
            if (event != "clip_started" && event != "text") continue;
            if (line["time"].get<double>() < touched - 1e-6) continue;
            const double after = line["time"].get<double>() - a.at;
            // Only the first clip or text since the touch is judged. With the release at 2.12, one
            // at 2.05 gives 0, one at 2.5 gives 0.38, and one at 4.0 is too late and leaves the
            // default.
            if (after <= 1.0) a.after = std::max(0.0, after);
            break;
        }
        answers.push_back(a);
    }
    return answers;
}

// True if a voice is still playing at the time or starts no later than `within` after it. For time
// 5 and within 0.5, a voice from 3 to 4 gives false, one from 3 to 5.2 true, and one starting at
// 5.3 true.
bool HeadlessRun::Telling(double time, double within) const {
    std::map<std::string, double> playing;  // source: when its voice started
    for (const auto& line : trace) {
        const double t = line["time"].get<double>();
        const std::string event = line.value("event", "");
        if (t > time + within) break;
        if (event == "clip_started" && line.value("clip", "").starts_with("voice/")) {
            if (t > time - 1e-6) return true;
            playing[line.value("source", "")] = t;
        } else if (event == "clip_stopped" && t < time) {
            playing.erase(line.value("source", ""));
        }
    }
    return !playing.empty();
}

Lines HeadlessRun::WrittenElsewhere() const {
    Lines written;
    for (const char* place : {"home", "cwd"}) {
        std::error_code error;
        // Given an error code, a folder that cannot be opened yields the end iterator instead of
        // throwing, so it adds nothing.
        for (auto it = std::filesystem::recursive_directory_iterator(folder / place, error);
             it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (error) break;
            if (!it->is_directory()) written.push_back(it->path().string());
        }
    }
    return written;
}

// Takes the first shot not earlier than the time: with shots at 1, 2 and 3 s, asking for 1.5 gives
// the one at 2.
std::filesystem::path HeadlessRun::ScreenshotFileAt(double time) const {
    for (const auto& line : Events("screenshot"))
        if (line["time"].get<double>() + 1e-6 >= time) return line["file"].get<std::string>();
    ADD_FAILURE() << "no screenshot at or after " << time << " s in " << folder;
    return {};
}

Screenshot HeadlessRun::ScreenshotAt(double time) const {
    const std::filesystem::path file = ScreenshotFileAt(time);
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const tumbalo::baker::Bytes bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    try {
        tumbalo::baker::Image image = tumbalo::baker::DecodePng(bytes);
        return {image.width, image.height, std::move(image.rgba)};
    } catch (const std::exception& e) {
        ADD_FAILURE() << file << ": " << e.what();
        return {};
    }
}

HeadlessRun RunHeadless(const std::string& arguments, const Script& script,
                        const std::string& part) {
    HeadlessRun run;
    run.folder = TestFolder(part);
    run.script = script;
    const std::string home = (run.folder / "home").string(), cwd = (run.folder / "cwd").string();
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(cwd);
    // The home, the XDG folders and the working directory all point into the run's folder, so
    // stray files land where WrittenElsewhere looks.
    std::string command = "cd '" + cwd + "' && HOME='" + home + "' XDG_CONFIG_HOME='" + home +
                          "/.config' XDG_DATA_HOME='" + home + "/.local/share' XDG_CACHE_HOME='" +
                          home + "/.cache' " + std::string(TUMBALO_EXECUTABLE) +
                          " --headless --strict " + arguments + " --screenshots " +
                          (run.folder / "shots").string() + " --trace " +
                          (run.folder / "trace.jsonl").string();
    if (!script.Empty()) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the command reads it.
        std::ofstream(run.folder / "input.json")
            << nlohmann::json{{"actions", script.Actions()}}.dump();
        command += " --input " + (run.folder / "input.json").string();
    }
    command +=
        " >" + (run.folder / "stdout.txt").string() + " 2>" + (run.folder / "stderr.txt").string();
    const int status = std::system(command.c_str());
    // std::system returns a packed wait status, not the exit code: on Linux, exit code 3 arrives
    // as 768. -1 stands for an end other than a normal exit.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(run.folder / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions lets a broken line fail the test while the lines around it
        // are still kept.
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded())
            ADD_FAILURE() << "a trace line that is not JSON: " << line;
        else
            run.trace.push_back(std::move(parsed));
    }
    return run;
}

nlohmann::json PackRecord(const std::string& path) {
    std::ifstream in(std::filesystem::path(TUMBALO_PACK_DIR) / path);
    // The last argument lets records contain comments. A missing file reads as empty input, which
    // is not JSON either, so both cases end in the same failure.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false, true);
    if (record.is_discarded()) ADD_FAILURE() << "no record " << path << " in the pack";
    return record;
}

}  // namespace test
