#pragma once

namespace game {
// Registers the guess-the-sound game's types for scene data.
void RegisterGuessSoundTypes();
}  // namespace game
