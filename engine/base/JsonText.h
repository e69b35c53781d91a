#pragma once

// The one reader of JSON text for the game and its tools. Only the files that read JSON include
// this header (it brings the JSON library's declarations).

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Deeper nesting than any authored file needs; copies and dumps of a value recurse that deep.
inline constexpr int kMaxJsonDepth = 512;

// Parses JSON text with comments allowed into `out`. Never throws: malformed text, a number
// beyond the range of a double and nesting deeper than kMaxJsonDepth come back as false with
// one line in `problem` naming where ("malformed JSON at line 3, column 7: ...").
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& problem);

}  // namespace engine
