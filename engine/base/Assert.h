#pragma once

// Programmer errors: a failed assertion names the broken rule and stops the program. Bad data
// never reaches these; it becomes a diagnostic instead.
#define ENGINE_ASSERT(condition, message)                                                  \
    do {                                                                                   \
        if (!(condition)) ::engine::AssertFailed(#condition, message, __FILE__, __LINE__); \
    } while (false)

namespace engine {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file,
                               int line);
}  // namespace engine
