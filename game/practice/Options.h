#pragma once

#include <cstdint>

namespace Tumbalo::NewClass {

// The kinds of question of the practice quiz; the value indexes the per-kind templates and
// answer lists of the content. Other games keep one as the topic of their screen.
enum class Options : std::int32_t {
    Vowels = 0,
    Alphabet = 1,
    Numbers = 2,
    Colors = 3,
    Animals = 4,
    Sizes = 5,
    Shapes = 6,
    Music = 7,
};

inline constexpr int kOptionCount = 8;

}  // namespace Tumbalo::NewClass
