#pragma once

namespace engine {
// Registers the colliders and the 2D body for scene data.
void RegisterPhysicsTypes();
}  // namespace engine
