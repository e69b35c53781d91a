#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tests/support/TestFolder.h"

namespace test {

// The tumbalo executable started as a child of the test, with extra environment entries
// ("NAME=value") and its stderr in a file. Returns the child's id (-1 when it cannot start).
pid_t SpawnTumbalo(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment,
                   const std::filesystem::path& stderrFile);
// Waits for the child; its raw wait status.
int WaitFor(pid_t child);

std::string ReadFile(const std::filesystem::path& file);

}  // namespace test
