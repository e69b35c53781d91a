#pragma once

namespace game {

// Registers the practice quiz's components for scene data.
void RegisterPracticeTypes();

}  // namespace game
