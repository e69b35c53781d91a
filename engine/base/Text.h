#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Concatenates the text forms of its arguments: Str("BUBBLE INDEX ", 3) == "BUBBLE INDEX 3".
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
