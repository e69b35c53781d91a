#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Raster.h"

namespace test {

// One run of the real executable, headless, as a reviewer runs it: its exit status, its trace
// and its screenshots, in a folder of the test's own (per build preset).
struct HeadlessRun {
    int status = -1;
    std::filesystem::path folder;
    std::vector<nlohmann::json> trace;

    // The trace lines of one event, in order.
    std::vector<nlohmann::json> Events(std::string_view event) const;
    // "clip_started" lines whose clip starts with `prefix`.
    std::vector<nlohmann::json> Started(std::string_view prefix) const;
    // "game_event" lines of this name.
    std::vector<nlohmann::json> GameEvents(std::string_view name) const;
    // "log" lines with exactly this text.
    std::vector<nlohmann::json> Logged(std::string_view text) const;
    // The first screenshot taken at or after `time`, decoded.
    tumbalo::baker::Image ScreenshotAt(double time) const;
};

// Runs `tumbalo --headless --strict <arguments> --screenshots ... --trace ...`, so that any data
// problem ends the run with status 1; `taps` (each {"at": s, "tap": [x, y]}) is its input
// script when there are any.
HeadlessRun RunHeadless(const std::string& arguments, const nlohmann::json& taps);

struct Rgb {
    int r = 0, g = 0, b = 0;
};
// The pixel of a screenshot at reference-screen pixels from the top left.
Rgb PixelAt(const tumbalo::baker::Image& shot, int x, int y);

}  // namespace test
