#pragma once

namespace engine {
// Registers the cameras and renderers for scene data.
void RegisterRenderTypes();
}  // namespace engine
