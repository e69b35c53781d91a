#pragma once

#include <cstdint>

namespace Tumbalo::NewClass {

// The languages of the game; the value is the index into every per-language array.
enum class Language : std::int32_t { Spanish = 0, English = 1 };

constexpr bool IsLanguage(Language language) {
    return language == Language::Spanish || language == Language::English;
}

}  // namespace Tumbalo::NewClass
