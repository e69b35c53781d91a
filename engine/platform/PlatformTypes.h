#pragma once

namespace engine {
// Registers what scene data names of the device (its language values).
void RegisterPlatformTypes();
}  // namespace engine
