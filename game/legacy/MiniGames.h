#pragma once

#include <cstdint>

namespace Tumbalo::OldClass {

// The five kinds of question of the older quiz, in its menu's order.
enum class MiniGames : std::int32_t { Vowels = 0, Numbers = 1, Colors = 2, Sizes = 3, Shapes = 4 };

}  // namespace Tumbalo::OldClass
