#pragma once

namespace Quirlo::NewClass::BubbleMiniGame {

// What the bubbles of a game carry.
enum class GameMode { Syllabes = 0, Objects = 1 };

}  // namespace Quirlo::NewClass::BubbleMiniGame
