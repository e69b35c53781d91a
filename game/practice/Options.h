#pragma once

#include <cstdint>

namespace Tumbalo::NewClass {

// The topics of the practice quiz; other games keep one as the topic of their screen.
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

}  // namespace Tumbalo::NewClass
