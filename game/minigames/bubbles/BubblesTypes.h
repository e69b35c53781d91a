#pragma once

namespace game {
// Registers the bubble game's types for scene data.
void RegisterBubblesTypes();
}  // namespace game
