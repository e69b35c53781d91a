#pragma once

#include "app/CommandLine.h"

namespace engine {
class World;
}

namespace app {

// When the process started (set first thing in main), for the start-up time in the trace.
void MarkProcessStart();

// Boots the first scene and runs the frame loop: in a window paced by the display (a still
// screen sleeps until the next input or due timer), or headless with a fixed step, writing
// screenshots. Returns the process's exit status.
int RunGame(engine::World& world, const Options& options);

}  // namespace app
