/*
 * Holds the help text and turns the program's arguments into Options or an error message.
 * ParseCommandLine walks the arguments once from left to right, and an option that takes a value
 * also consumes the argument after it. Number text goes through two strict helpers that accept a
 * string when it is used up to its last character. The first problem ends the parse, so a caller
 * looks at the error before it uses the options. The usage text is kept by hand apart from the
 * parser, so a new option needs a change in both.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

// The text is one raw string, so quotes and line breaks come out as typed, and it ends at the
// first closing parenthesis followed by a double quote. The window size, scene list and screenshot
// interval it gives as defaults repeat the initial values in Options.
const char* UsageText() {
    return R"(tumbalo: a bilingual (Spanish/English) early-learning game

Usage:
  tumbalo [options]              play the game
  tumbalo check [--assets DIR]   load every scene and template strictly; print each problem;
                                 exit 1 if there is any

Options:
  --assets DIR      the hand-edited assets folder (default: the one this build came from)
  --pack FILE       the content pack (or a folder of baked files), searched after the assets
                    folder (default: the one this build baked)
  --scene NAME      start with this scene instead of the first of the scene list
  --scene-list FILE the scene list, an asset path (default scenes/index.json, the game's map;
                    scenes/demo/index.json lists the engine's demo screens)
  --lang es|en      play in Spanish or English (default: the device's language)
  --seed N          seed the random source, for a repeatable run
  --window WxH      the window's size in pixels (default 1280x720)
  --fullscreen      fill the screen
  --headless        run without a window or a sound device
  --renderer NAME   (headless) draw with this SDL render driver (opengl, opengles2) in a
                    hidden window instead of the software renderer, e.g. to compare screenshots
  --seconds S       stop after S seconds of game time
  --screenshots DIR write a PNG of the screen into DIR every T seconds; in a window, F12
                    saves one too (into DIR, or ./screenshots without it)
  --every T         the screenshot interval in seconds of game time (default 1)
  --input FILE      replay a JSON list of timed pointer actions:
                      { "actions": [ { "at": 1.0, "tap": [960, 540] },
                                     { "at": 2.0, "press": [100, 200] },
                                     { "at": 2.5, "move": [300, 200] },
                                     { "at": 3.0, "release": [300, 200] } ] }
                    "at" is seconds of game time; positions are pixels of the 1920x1080
                    screen counted from its top left corner, as on a screenshot
  --trace FILE      write one JSON line per thing that happened: scenes, input, label texts,
                    sounds, diagnostics, log lines, screenshots, game events, scene reloads
                    (README.md, "The trace")
  --crash-report FILE
                    if the game crashes, also write its short report (build, scene, last trace
                    lines, backtrace) into FILE; the report always goes to stderr
  --watch           reload the scene shown when one of its files changes (the scene file, the
                    templates it instantiates, the data assets it reads), keeping the language
  --log             print the debug log to stderr
  --strict          exit with status 1 if any problem was found in the data
  --help            show this text
)";
}

namespace {

// A finite number written out in full: "inf" and "nan" are no number of seconds.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no leading space and ignores the locale, so the decimal sign is a point
    // everywhere. It stops at the first character it cannot use: "5s" reads 5 but leaves ptr
    // before the end and is refused.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Digits only: "1.5", "1e30" and "-3" are no whole number to seed or size with.
bool ParseWhole(const std::string& text, unsigned long long& out) {
    const char* end = text.data() + text.size();
    // A number too large for the type sets ec, so it is refused, not wrapped. "1.5" fails on ptr,
    // yet out already holds 1, so a caller may use out after true alone.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && text[0] != '-';
}

// Game time a headless run can count in frames: a year is more than any run needs.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result so far, with the options read before the problem still in it.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Moves i on to the value so that the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--scene --log" asks for a scene named
        // "--log".
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string v;
        // The word counts as a command in first place; anywhere else it falls through to the
        // unknown option error.
        if (a == "check" && i == 0) {
            o.check = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return fail("--assets needs a folder");
        } else if (a == "--pack") {
            if (!value(o.pack)) return fail("--pack needs a pack file or a folder");
        } else if (a == "--scene") {
            if (!value(o.scene)) return fail("--scene needs a scene name");
        } else if (a == "--scene-list") {
            if (!value(o.sceneList)) return fail("--scene-list needs an asset path");
        } else if (a == "--seed") {
            unsigned long long n = 0;
            if (!value(v) || !ParseWhole(v, n))
                return fail("--seed needs a whole number from 0 to 18446744073709551615");
            o.seed = n;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return fail("--renderer needs a render driver's name");
        } else if (a == "--seconds") {
            double s = 0;
            // Zero is allowed. The upper bound keeps the headless frame count small enough for a
            // long: 31536000 seconds at 60 steps a second is about 1.89 billion.
            if (!value(v) || !ParseNumber(v, s) || s < 0 || s > kMaxSeconds)
                return fail("--seconds needs a number of seconds from 0 to 31536000");
            o.seconds = s;
        } else if (a == "--lang") {
            if (!value(o.lang) || (o.lang != "es" && o.lang != "en"))
                return fail("--lang takes es or en");
        } else if (a == "--window") {
            unsigned long long w = 0, h = 0;
            // For "1280x720" the x is at 4, which splits the text into "1280" and "720". In
            // "1280x720x2" the second part is "720x2", which ParseWhole refuses.
            const auto at = value(v) ? v.find('x') : std::string::npos;
            if (at == std::string::npos || !ParseWhole(v.substr(0, at), w) ||
                !ParseWhole(v.substr(at + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384)
                return fail("--window takes WIDTHxHEIGHT, e.g. 1280x720");
            o.windowWidth = static_cast<int>(w);
            o.windowHeight = static_cast<int>(h);
            // Lets a headless run tell a size that was asked for from the default; without one it
            // takes the screen's size.
            o.windowGiven = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshots") {
            if (!value(o.screenshotsDir)) return fail("--screenshots needs a folder");
        } else if (a == "--every") {
            double t = 0;
            // Zero is refused here because the live loop divides by this interval.
            if (!value(v) || !ParseNumber(v, t) || t <= 0 || t > kMaxSeconds)
                return fail("--every needs a number of seconds");
            o.every = t;
        } else if (a == "--input") {
            if (!value(o.inputFile)) return fail("--input needs a file");
        } else if (a == "--trace") {
            if (!value(o.traceFile)) return fail("--trace needs a file");
        } else if (a == "--crash-report") {
            if (!value(o.crashReportFile)) return fail("--crash-report needs a file");
        } else if (a == "--watch") {
            o.watch = true;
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
