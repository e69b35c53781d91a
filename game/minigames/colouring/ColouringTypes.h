#pragma once

namespace game {

// Registers the colouring game's components and records for scene data.
void RegisterColouringTypes();

}  // namespace game
