#pragma once

namespace game {

// Registers the learn screens' components for scene data.
void RegisterLearnTypes();

}  // namespace game
