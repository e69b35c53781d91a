#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool check = false;
    std::string assetsDir;
    std::string packDir;
    std::string scene;
    std::optional<unsigned long long> seed;
    bool headless = false;
    std::optional<double> seconds;
    bool log = false;
    bool strict = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace app
