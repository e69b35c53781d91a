#pragma once

// The real executable played headless, as a child plays it and a reviewer watches it: a script
// of taps and drags goes in (--input), the trace and the screenshots come back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SceneList.h"

namespace test {

using Lines = std::vector<std::string>;

// A point of the reference screen in pixels from its top left, as input scripts, screenshots and
// the trace count them.
struct Point {
    constexpr Point() = default;
    // Whole pixels or not: a table of taps reads either.
    template <class X, class Y>
    constexpr Point(X x, Y y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    double x = 0, y = 0;
};

// The pointer actions of an --input script, in the order they are added.
class Script {
public:
    Script& Tap(double at, Point p);
    Script& Press(double at, Point p);
    Script& Move(double at, Point p);
    Script& Release(double at, Point p);
    // Presses on `from`, moves to `to` in `steps` even steps `stepSeconds` apart and lets go
    // there `releaseAfter` after the last move.
    Script& Drag(double at, Point from, Point to, int steps = 10, double stepSeconds = 0.05,
                 double releaseAfter = 0.1);
    // Every action of `other`, after these.
    Script& Then(const Script& other);

    bool Empty() const { return actions.empty(); }
    const nlohmann::json& Actions() const { return actions; }

private:
    Script& Add(double at, const char* action, Point p);

    nlohmann::json actions = nlohmann::json::array();
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A screenshot of a run, decoded.
class Screenshot {
public:
    Screenshot() = default;
    Screenshot(int width, int height, std::vector<std::uint8_t> rgba);

    bool Empty() const { return width == 0; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The pixel at reference-screen pixels from the top left; black outside the picture.
    Rgb At(int x, int y) const;
    Rgb At(Point p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
    // The share of the pixels around `centre` (a square `radius` each way, every `step`-th pixel)
    // whose channels are all within `tolerance` of `colour`.
    double ShareNear(Point centre, int radius, Rgb colour, int tolerance = 40, int step = 2) const;

private:
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// How soon the game answered one tap: from the tap's release (when a button acts) to the first
// clip started or label text changed after the touch, in seconds (0 for what the touch itself
// started); negative when nothing came within the second.
struct TapAnswer {
    double at = 0;
    Point where;
    double after = -1;
};

// One run: its exit status, its trace and its screenshots, in a folder of the test's own.
struct HeadlessRun {
    int status = -1;
    std::filesystem::path folder;
    std::vector<nlohmann::json> trace;
    Script script;  // what it was played with

    // The trace lines of one event, in order.
    std::vector<nlohmann::json> Events(std::string_view event) const;
    // Those whose `key` holds `value`.
    std::vector<nlohmann::json> Events(std::string_view event, std::string_view key,
                                       std::string_view value) const;
    // The text of `key` in each line of `event`.
    Lines Values(std::string_view event, std::string_view key) const;
    // The time of the first line of `event` whose `key` holds `value`; -1 when there is none.
    double TimeOf(std::string_view event, std::string_view key, std::string_view value) const;

    // The scenes loaded, in order, and when one of them was first.
    Lines Loaded() const { return Values("scene_loaded", "scene"); }
    double LoadedAt(std::string_view scene) const { return TimeOf("scene_loaded", "scene", scene); }
    // "clip_started" lines whose clip starts with `prefix`.
    std::vector<nlohmann::json> Started(std::string_view prefix = "") const;
    // "clip_started" lines whose source path starts with `prefix`.
    std::vector<nlohmann::json> StartedBy(std::string_view prefix) const;
    // The clips started at or after `from` seconds, in order.
    Lines Clips(double from = 0) const;
    // "game_event" lines of this name.
    std::vector<nlohmann::json> GameEvents(std::string_view name) const;
    // "log" lines with exactly this text.
    std::vector<nlohmann::json> Logged(std::string_view text) const;
    // Every warning and error logged and every data diagnostic: a clean run has none.
    Lines Problems() const;
    // Whether a press that nothing answered (an "input" press line with "unanswered") was
    // handled in this frame: what starts in it answers that press (a screen saying what to do).
    bool PressedNothingIn(std::int64_t frame) const;
    // Those of `lines` that do not answer a press on nothing.
    std::vector<nlohmann::json> NotAnsweringNothing(std::vector<nlohmann::json> lines) const;
    // The answer to each tap of the script, in order.
    std::vector<TapAnswer> TapAnswers() const;
    // Whether a voice is telling the child something at `time` or begins to within `within`
    // seconds after it.
    bool Telling(double time, double within) const;

    // The files the run left in its home and working folders (the run is given empty ones):
    // the game keeps nothing between runs.
    Lines WrittenElsewhere() const;

    // The file and the picture of the first screenshot taken at or after `time` (a failure of
    // the test when there is none).
    std::filesystem::path ScreenshotFileAt(double time) const;
    Screenshot ScreenshotAt(double time) const;
};

// Runs `tumbalo --headless --strict <arguments>` with `script` as its input, writing its trace
// and its screenshots (every second unless the arguments say --every) into a fresh folder of the
// running test, named after `part` when a test makes several runs. --strict makes any data
// problem end the run with status 1. The run has a home and a working folder of its own, empty.
HeadlessRun RunHeadless(const std::string& arguments, const Script& script = {},
                        const std::string& part = "");

// A record of the baked content pack (JSON with comments).
nlohmann::json PackRecord(const std::string& path);

}  // namespace test
