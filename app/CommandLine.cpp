#include "app/CommandLine.h"

#include <charconv>

namespace app {

const char* UsageText() {
    return R"(tumbalo: a bilingual (Spanish/English) early-learning game

Usage:
  tumbalo [options]              play the game
  tumbalo check [--assets DIR]   load every scene and template strictly; print each problem;
                                 exit 1 if there is any

Options:
  --assets DIR      the hand-edited assets folder (default: the one this build came from)
  --pack DIR        the baked content folder, searched after the assets folder
  --scene NAME      start with this scene instead of the first of the scene list
  --seed N          seed the random source, for a repeatable run
  --headless        run without a window
  --seconds S       stop after S seconds of game time
  --log             print the debug log to stderr
  --strict          exit with status 1 if any problem was found in the data
  --help            show this text
)";
}

namespace {

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string v;
        if (a == "check" && i == 0) {
            o.check = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return fail("--assets needs a folder");
        } else if (a == "--pack") {
            if (!value(o.packDir)) return fail("--pack needs a folder");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a scene name");
        } else if (a == "--seed") {
            double n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--seed needs a whole number");
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseNumber(v, s) || s < 0) return fail("--seconds needs a number");
            o.seconds = s;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--strict") {
            o.strict = true;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    return result;
}

}  // namespace app
