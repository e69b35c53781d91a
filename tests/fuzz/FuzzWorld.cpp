/*
 * Holds what the fuzz targets share: the scratch folder, the asset search paths, the table of
 * target names, an in-memory renderer and a seeded world. Prepare has to run first, because
 * WriteScratch and SearchPaths build on the folder it stores. A target that needs a file writes
 * its input there and then makes a FuzzWorld, whose search paths begin with that folder.
 */
#include "tests/fuzz/FuzzWorld.h"

#include <fstream>
#include <utility>

#include <SDL.h>

#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/GameTypes.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/support/TestTypes.h"

namespace test::fuzz {
namespace {

std::filesystem::path& TheScratch() {
    static std::filesystem::path scratch;
    return scratch;
}

}  // namespace

void Prepare(std::filesystem::path scratch) {
    TheScratch() = std::move(scratch);
    // Prepare may be called again with another folder, as the replay tests do, but the types are
    // registered once per process.
    static const bool registered = [] {
        game::RegisterGameTypes();
        RegisterTestTypes();
        return true;
    }();
    (void)registered;
    engine::Log::SetEnabled(false);
}

const std::filesystem::path& Scratch() {
    return TheScratch();
}

void WriteScratch(std::string_view relative, const std::uint8_t* data, std::size_t size) {
    const auto file = Scratch() / relative;
    std::filesystem::create_directories(file.parent_path());
    // Truncating matters when an input is shorter than the last one at this path: no old tail
    // stays behind it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::filesystem::path> SearchPaths() {
    std::vector<std::filesystem::path> paths{Scratch(), TUMBALO_ASSETS_DIR};
    if (std::filesystem::is_directory(TUMBALO_PACK_DIR)) paths.emplace_back(TUMBALO_PACK_DIR);
    paths.emplace_back(TUMBALO_TESTS_DIR "/engine/assets/fixtures");
    return paths;
}

Target FindTarget(std::string_view name) {
    static constexpr std::pair<std::string_view, Target> kTargets[] = {
        {"scene", SceneTarget},          {"data_asset", DataAssetTarget},
        {"scene_list", SceneListTarget}, {"input_script", InputScriptTarget},
        {"rich_text", RichTextTarget},   {"catalog", CatalogTarget},
        {"image", ImageTarget},          {"clip", ClipTarget},
    };
    for (const auto& [targetName, target] : kTargets)
        if (targetName == name) return target;
    return nullptr;
}

SDL_Renderer* SoftwareRenderer() {
    static SDL_Renderer* const renderer = [] {
        // SDL keeps its error text in memory of its own, made at the first error and kept for
        // good: made here, it does not count as a leak of the input that makes the first error.
        SDL_SetError("none");
        // The renderer draws into this surface, so the surface is kept for the life of the process
        // too.
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        return canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    }();
    return renderer;
}

FuzzWorld::FuzzWorld() {
    engine::Random::SetSeed(1);
    world.Assets().SetSearchPaths(SearchPaths());
}

void FuzzWorld::Run() {
    // Six steps, about 2.57 seconds in all; the short step after each long one lets work that came
    // due in the jump run on an ordinary frame.
    for (float step : {1.0f / 60.0f, 1.0f / 60.0f, 0.5f, 1.0f / 60.0f, 2.0f, 1.0f / 60.0f})
        world.Step(step);
}

}  // namespace test::fuzz
