#pragma once

// The shipped assets as the game reads them: the hand-edited folder, then the pack the build
// baked. For tests built with TUMBALO_ASSETS_DIR and TUMBALO_PACK.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

namespace test {

inline std::vector<std::filesystem::path> ShippedAssets() {
    return {TUMBALO_ASSETS_DIR, TUMBALO_PACK};
}

// A shipped file's text; empty when there is none.
inline std::string ReadShipped(const std::string& assetPath) {
    static engine::World world;
    static const bool ready = (world.Assets().SetSearchPaths(ShippedAssets()), true);
    (void)ready;
    return world.Assets().ReadText(assetPath).value_or("");
}

}  // namespace test
