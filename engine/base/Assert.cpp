/*
 * Reports a broken rule on stderr, then aborts, which keeps the header's [[noreturn]] promise.
 */
#include "engine/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", file, line, condition, message);
    std::abort();
}

}  // namespace engine
