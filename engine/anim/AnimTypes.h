#pragma once

namespace engine {
// Registers the animator and its clip records for scene data.
void RegisterAnimTypes();
}  // namespace engine
