/*
 * Works out a picture's name, cutting "ui/door.big.png" down to "door.big" when it has no title.
 */
#include "engine/assets/Sprite.h"

namespace engine {

std::string Sprite::Name() const {
    if (!title.empty()) return title;
    const std::string& file = Path();
    const std::size_t slash = file.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = file.find_last_of('.');
    // In "v1.2/door" the dot belongs to the folder.
    const std::size_t end = dot == std::string::npos || dot < start ? file.size() : dot;
    return file.substr(start, end - start);
}

}  // namespace engine
