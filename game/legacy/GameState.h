#pragma once

#include <cstdint>

namespace Tumbalo::OldClass {

// Where the older quiz is: its intro, its menu, a question, the settings panel, a won question.
enum class GameState : std::int32_t {
    Intro = 0,
    Menu = 1,
    MiniGame = 2,
    MenuConfiguration = 3,
    Win = 4
};

}  // namespace Tumbalo::OldClass
