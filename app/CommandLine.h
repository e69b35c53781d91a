#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool check = false;
    std::string assetsDir;
    std::string pack;  // the pack file, or a folder of baked files
    std::string scene;
    std::string sceneList = "scenes/index.json";
    std::optional<unsigned long long> seed;
    bool headless = false;
    std::string renderer;  // headless: the render driver; empty: software
    std::optional<double> seconds;
    bool log = false;
    bool strict = false;
    std::string lang;  // "es" or "en"; empty: the device's language
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowGiven = false;
    bool fullscreen = false;
    std::string screenshotsDir;
    double every = 1.0;
    std::string inputFile;
    std::string traceFile;
    std::string crashReportFile;
    bool watch = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace app
