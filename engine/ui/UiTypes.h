#pragma once

namespace engine {

// Registers the UI components, their records and enums for scene data.
void RegisterUiTypes();

}  // namespace engine
