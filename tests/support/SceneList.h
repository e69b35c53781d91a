#pragma once

// The shipped scene list read straight from the source tree, for the tests and the benchmarks
// that go over every screen of the game's map (nothing here needs a test framework).

#include <string>
#include <string_view>
#include <vector>

namespace test {

// The scenes of the scene list (assets/scenes/index.json), in order, and whether it names one.
std::vector<std::string> ListedScenes();
bool Listed(std::string_view scene);

}  // namespace test
