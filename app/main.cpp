// The tumbalo executable: command line, boot, main loop.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/CheckCommand.h"
#include "app/CommandLine.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "game/GameTypes.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

void ConfigureAssets(engine::World& world, const app::Options& options) {
    std::vector<std::filesystem::path> paths;
    paths.emplace_back(options.assetsDir.empty() ? TUMBALO_ASSETS_DIR : options.assetsDir);
    paths.emplace_back(options.packDir.empty() ? TUMBALO_PACK_DIR : options.packDir);
    world.Assets().SetSearchPaths(std::move(paths));
}

int Play(engine::World& world, const app::Options& options) {
    if (!world.Scenes().LoadSceneList()) return 1;
    const auto& list = world.Scenes().SceneList();
    const std::string first = !options.scene.empty() ? options.scene
                              : list.empty()         ? std::string()
                                                     : list.front().name;
    if (first.empty()) {
        std::fprintf(stderr, "tumbalo: the scene list is empty\n");
        return 1;
    }
    if (!world.Scenes().LoadSceneImmediately(first)) return 1;
    if (!options.headless)
        std::fprintf(stderr, "tumbalo: no window backend in this build; running headless\n");

    const bool paced = !options.headless;
    const auto frames = options.seconds ? static_cast<long>(*options.seconds / kFixedStep + 0.5) : -1;
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        world.Step(kFixedStep);
        if (paced) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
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

    game::RegisterGameTypes();
    engine::World world;
    ConfigureAssets(world, options);

    if (options.check) {
        const int problems = app::RunCheck(world, std::cout);
        std::fprintf(stderr, "tumbalo check: %d problem%s\n", problems, problems == 1 ? "" : "s");
        return problems == 0 ? 0 : 1;
    }

    engine::Log::SetEcho(options.log);
    if (options.seed) engine::Random::SetSeed(*options.seed);
    world.GetDiagnostics().AddListener(
        [](const engine::Diagnostic& d) { std::fprintf(stderr, "%s\n", d.ToString().c_str()); });
    const int status = Play(world, options);
    if (status != 0) return status;
    return options.strict && !world.GetDiagnostics().Empty() ? 1 : 0;
}
