#pragma once

namespace game {

// Registers the puzzle game's components and records for scene data.
void RegisterPuzzleTypes();

}  // namespace game
