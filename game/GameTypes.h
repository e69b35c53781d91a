#pragma once

namespace game {
// Registers every type scene data can name: the engine's, then each game folder's.
// The one place registration happens (the application and the tests call it).
void RegisterGameTypes();
}  // namespace game
