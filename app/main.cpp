// The tumbalo executable: command line, boot, main loop.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <malloc.h>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "app/CrashReport.h"
#include "app/Runner.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"

namespace {

void ConfigureAssets(engine::World& world, const app::Options& options) {
    std::vector<std::filesystem::path> paths;
    paths.emplace_back(options.assetsDir.empty() ? TUMBALO_ASSETS_DIR : options.assetsDir);
    paths.emplace_back(options.pack.empty() ? TUMBALO_PACK : options.pack);
    world.Assets().SetSearchPaths(std::move(paths));
}

}  // namespace

int main(int argc, char** argv) {
    app::MarkProcessStart();
    // Pictures pass through large buffers, freed once uploaded, several on decoding threads. A
    // fixed threshold keeps every such buffer in its own mapping, handed back to the system when
    // freed, instead of letting the allocator raise the threshold and keep the freed space in
    // each thread's heap for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tumbalo: %s\n\n%s", parsed.error.c_str(), app::UsageText());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }

    std::string error;
    if (!app::CrashReport::Install(options.crashReportFile, error)) {
        std::fprintf(stderr, "tumbalo: %s\n", error.c_str());
        return 2;
    }
    // Runs last, after the world has gone.
    struct FinishReport {
        ~FinishReport() { app::CrashReport::Finish(); }
    } finishReport;

    game::RegisterGameTypes();
    engine::World world;
    ConfigureAssets(world, options);

    if (options.check) {
        const int problems = app::RunCheck(world, std::cout);
        std::fprintf(stderr, "tumbalo check: %d problem%s\n", problems, problems == 1 ? "" : "s");
        return problems == 0 ? 0 : 1;
    }

    app::CrashReport::Watch(world);
    engine::Log::SetEcho(options.log);
    if (options.seed) engine::Random::SetSeed(*options.seed);
    world.GetDiagnostics().AddListener(
        [](const engine::Diagnostic& d) { std::fprintf(stderr, "%s\n", d.ToString().c_str()); });
    const int status = app::RunGame(world, options);
    if (status != 0) return status;
    return options.strict && !world.GetDiagnostics().Empty() ? 1 : 0;
}
