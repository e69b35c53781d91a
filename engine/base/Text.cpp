/*
 * Cuts text at each separator and keeps empty parts: "a,,b" gives three, and empty text gives one.
 */
#include "engine/base/Text.h"

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace engine
