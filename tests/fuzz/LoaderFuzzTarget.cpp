// libFuzzer entry point (built when the compiler supports -fsanitize=fuzzer).
#include "tests/fuzz/LoaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::FuzzLoaders(data, size);
    return 0;
}
