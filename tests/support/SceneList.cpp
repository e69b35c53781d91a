/*
 * Reads the scene names from the index in the source tree afresh on each call, and answers
 * membership by a linear search of them.
 */
#include "tests/support/SceneList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace test {

std::vector<std::string> ListedScenes() {
    std::ifstream in(std::filesystem::path(TUMBALO_ASSETS_DIR) / "scenes/index.json");
    // Parsed without exceptions and with comments allowed: a missing or malformed file gives a
    // discarded value, not an object, so the list comes back empty.
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false, true);
    std::vector<std::string> names;
    if (index.is_object())
        for (const auto& entry : index.value("scenes", nlohmann::json::array()))
            names.push_back(entry.value("name", ""));
    return names;
}

bool Listed(std::string_view scene) {
    const std::vector<std::string> names = ListedScenes();
    return std::find(names.begin(), names.end(), scene) != names.end();
}

}  // namespace test
