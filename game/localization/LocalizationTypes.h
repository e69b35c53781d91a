#pragma once

namespace game {

// Registers the language registries and the translatable components for scene data.
void RegisterLocalizationTypes();

}  // namespace game
