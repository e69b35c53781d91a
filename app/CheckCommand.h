#pragma once

#include <iosfwd>

namespace engine {
class World;
}

namespace app {

// Loads the scene list and every file under scenes/ and templates/ strictly, prints one line
// per problem to `out`, and returns the number of problems.
int RunCheck(engine::World& world, std::ostream& out);

}  // namespace app
