#pragma once

#include <string>
#include <vector>

#include "Raster.h"

namespace tumbalo::baker {

struct ProcessResult {
    int exitCode = -1;
    Bytes out;
    std::string err;
};

// Runs a program (looked up on PATH) with the given arguments and no shell, collecting what it
// writes. Throws std::runtime_error when it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& argv);

}  // namespace tumbalo::baker
