#pragma once

namespace game {
// Registers the application core, scene flow and screen loading types for scene data.
void RegisterCoreTypes();
}  // namespace game
