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

// Replaces every occurrence of `from` in `text` by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
