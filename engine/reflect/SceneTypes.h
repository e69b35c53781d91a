#pragma once

namespace engine {
// Registers the scene object and the component base for scene data.
void RegisterSceneTypes();
}  // namespace engine
