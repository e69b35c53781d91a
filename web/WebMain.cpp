// The page's entry point: the game of the desktop executable, with its command line taken from
// the page's address (?scene=…&lang=…&seed=…), the hand-edited assets in the page's file system,
// the pack the page downloaded, and the trace handed to the page line by line.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/web/WebFonts.h"
#include "engine/platform/web/WebPagePack.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"

namespace {

// Where the page's loader puts the hand-edited assets (web/CMakeLists.txt), the pack's name
// beside the page, and the device the page reads the trace from (web/page.js).
constexpr const char* kAssets = "/assets";
constexpr const char* kPack = "tumbalo.pack";
constexpr const char* kTrace = "/dev/trace";

// Both live as long as the page: the frame loop goes on after main has handed it over.
app::ParseResult parsed;
std::unique_ptr<engine::World> world;

// Once the page has the fonts: the game, whose first layout measures with them. What stops it
// early it has said on the console.
void StartGame() {
    app::RunGame(*world, parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
    app::MarkProcessStart();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    arguments.insert(arguments.end(), {"--trace", kTrace});
    parsed = app::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tumbalo: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;

    game::RegisterGameTypes();
    world = std::make_unique<engine::World>();
    world->GetDiagnostics().AddListener(
        [](const engine::Diagnostic& d) { std::fprintf(stderr, "%s\n", d.ToString().c_str()); });
    engine::Log::SetEcho(options.log);
    if (options.seed) engine::Random::SetSeed(*options.seed);
    world->Assets().SetSearchPaths({kAssets});
    engine::AddPagePack(world->Assets(), world->GetDiagnostics(), kPack);
    engine::ShareFontsThen(world->Assets(), &StartGame);
    return 0;
}
