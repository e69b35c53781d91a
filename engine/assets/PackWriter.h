#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// One file for a pack: its asset path and its bytes.
struct PackInput {
    std::string path;
    std::vector<unsigned char> bytes;
};

// Writes a pack of `files` (in any order; a path given twice keeps its last bytes) to `out`.
// The same files and hash always give the same bytes: entries sorted, no times, no padding
// left uninitialised. False when the stream fails.
bool WritePack(std::vector<PackInput> files, std::uint64_t sourceHash, std::ostream& out);

}  // namespace engine
