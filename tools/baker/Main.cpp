// tumbalo-bake: turns the content catalog into the game's pack.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "Bake.h"

namespace {

// Printed as it stands by --help. It repeats the default paths and the exit statuses in prose, so
// a change to either in main has to be made here too.
const char* kHelp = R"(Usage: tumbalo-bake [options]

Checks the content catalog and bakes what changed into the pack: pictures (vector emoji and
drawn art), voice clips in Spanish and English, instrument and animal sounds, UI art, puzzle
masks, colouring drawings, fonts and the content records of every screen.

  --catalog DIR    the catalog (default: assets/content)
  --assets DIR     the assets folder; a file there replaces the baked one of the same path
                   (default: assets)
  --twemoji DIR    the vector emoji SVGs, one <code point>.svg each
                   (default: node_modules/@twemoji/svg)
  --out DIR        the loose baked files, the baker's working folder (default: build/pack)
  --pack FILE      the one file the game reads: what its scenes reach of the baked files
                   (default: build/tumbalo.pack)
  --fonts DIR      where Andika's TTF files are (default: /usr/share/fonts/truetype/andika)
  --soundfont FILE General MIDI soundfont (default: /usr/share/sounds/sf2/FluidR3_GM.sf2)
  --jobs N         parallel jobs (default: one per core)
  --check          only check the catalog; write nothing
  --quiet          no progress bar
  --help           this text

Exit status: 0 when the pack is complete, 1 when the catalog has problems or a file could not
be made (each is listed on stderr with its file and field), 2 for bad options.
)";

}  // namespace

// Reads all the options before any baking starts, so a bad one ends the run with status 2 and
// nothing written. After that Bake does the work, and its report decides between status 0 and 1.
// Messages go to stderr; stdout gets the help text alone.
int main(int argc, char** argv) {
    using namespace tumbalo::baker;
    // Relative defaults, resolved against the folder the program is started in. The font folder,
    // the soundfont and the options keep the values their own types start with unless an argument
    // sets them.
    Sources src;
    src.catalogDir = "assets/content";
    src.assetsDir = "assets";
    src.twemojiDir = "node_modules/@twemoji/svg";
    src.outDir = "build/pack";
    src.packFile = "build/tumbalo.pack";
    BakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current one and moves i onto it, so the loop does not read
        // it again as an option. It is taken as it stands, even if it begins with dashes. When an
        // option is given twice, the later value wins.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tumbalo-bake: %s needs a value (see --help)\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (arg == "--catalog")
            src.catalogDir = value();
        else if (arg == "--assets")
            src.assetsDir = value();
        else if (arg == "--twemoji")
            src.twemojiDir = value();
        else if (arg == "--out")
            src.outDir = value();
        else if (arg == "--pack")
            src.packFile = value();
        else if (arg == "--fonts")
            src.fontDir = value();
        else if (arg == "--soundfont")
            src.synth.soundfont = value();
        else if (arg == "--jobs") {
            const std::string v = value();
            char* end = nullptr;
            options.jobs = int(std::strtol(v.c_str(), &end, 10));
            // Text left after the number is refused, as in "4x", where end stops at the x. An
            // empty value parses as 0 and fails the second test.
            if (*end != '\0' || options.jobs < 1) {
                std::fprintf(stderr, "tumbalo-bake: --jobs needs a number of 1 or more\n");
                return 2;
            }
        } else if (arg == "--check")
            options.checkOnly = true;
        else if (arg == "--quiet")
            options.progress = false;
        else {
            std::fprintf(stderr, "tumbalo-bake: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        }
    }

    // A steady clock, so a change of the system time during a long bake does not distort the
    // seconds.
    const auto start = std::chrono::steady_clock::now();
    const BakeReport report = Bake(src, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Every problem gets its own line before the total, so one run shows all that Bake collected.
    for (const std::string& e : report.diag.Errors())
        std::fprintf(stderr, "tumbalo-bake: %s\n", e.c_str());
    if (!report.Ok()) {
        std::fprintf(stderr, "tumbalo-bake: %zu problem(s); the pack is not complete\n",
                     report.diag.Errors().size());
        return 1;
    }
    // Reached with a report that is Ok, so a check that found problems has already returned 1.
    if (options.checkOnly) {
        std::fprintf(stderr, "tumbalo-bake: the catalog is complete\n");
    } else if (options.progress || report.made > 0 || report.pack.written) {
        std::fprintf(
            stderr,
            "tumbalo-bake: %d files: %d made, %d up to date, %d from assets, %d removed (%.1f s)\n",
            report.planned, report.made, report.upToDate, report.fromAssets, report.removed,
            seconds);
        std::fprintf(stderr,
                     "tumbalo-bake: pack %s: %d files, %llu bytes for %llu bytes of data (%s)\n",
                     src.packFile.string().c_str(), report.pack.files,
                     static_cast<unsigned long long>(report.pack.packBytes),
                     static_cast<unsigned long long>(report.pack.dataBytes),
                     report.pack.written ? "written" : "unchanged");
    }
    return 0;
}
