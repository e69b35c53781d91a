// The page's entry point: the game of the desktop executable, with its command line taken from
// the page's address (?scene=…&lang=…&seed=…), the assets and the pack in the page's file
// system, and the trace handed to the page line by line.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"

namespace {

// Where the page's loader puts the files (web/CMakeLists.txt) and the device it reads the
// trace from (web/tumbalo.js).
constexpr const char* kAssets = "/assets";
constexpr const char* kPack = "/pack";
constexpr const char* kTrace = "/dev/trace";

}  // namespace

int main(int argc, char** argv) {
    app::MarkProcessStart();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    arguments.insert(arguments.end(), {"--trace", kTrace});
    // Both live as long as the page: the frame loop goes on after main has handed it over.
    static const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tumbalo: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;

    game::RegisterGameTypes();
    static std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    world->Assets().SetSearchPaths({kAssets, kPack});
    engine::Log::SetEcho(options.log);
    if (options.seed) engine::Random::SetSeed(*options.seed);
    world->GetDiagnostics().AddListener(
        [](const engine::Diagnostic& d) { std::fprintf(stderr, "%s\n", d.ToString().c_str()); });
    return app::RunGame(*world, options);
}
