#pragma once

namespace game {
// Registers the legacy quiz screens' components.
void RegisterLegacyTypes();
}  // namespace game
