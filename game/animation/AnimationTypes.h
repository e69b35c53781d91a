#pragma once

namespace game {
// Registers the movement, scale, appearance and audio components.
void RegisterAnimationTypes();
}  // namespace game
