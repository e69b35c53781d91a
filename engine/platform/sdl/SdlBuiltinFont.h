#pragma once

#include <cstddef>

namespace engine {

// A face compiled into the program (the game's own, Andika Regular), so that text is drawn even
// when every font file is missing or broken.
struct BuiltinFont {
    const unsigned char* data;
    std::size_t size;
};
BuiltinFont GetBuiltinFont();

}  // namespace engine
