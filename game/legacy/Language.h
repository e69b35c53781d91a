#pragma once

#include <cstdint>

namespace Tumbalo::OldClass {

// The older quiz's own language switch; the value indexes its per-language texts.
enum class Language : std::int32_t { Spanish = 0, English = 1 };

}  // namespace Tumbalo::OldClass
