#pragma once

#include <filesystem>
#include <string>

namespace app {

// Makes the folder a run writes into (screenshots) and proves a file can be written there, so
// that a folder which cannot take them is refused before the run rather than losing every
// file. Returns the reason it cannot, or nothing.
std::string PrepareOutputFolder(const std::filesystem::path& folder);

}  // namespace app
