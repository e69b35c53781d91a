#pragma once

#include <cstddef>
#include <cstdint>

namespace test::fuzz {

// A mutation that knows JSON, for the fuzzers of JSON files: one value of the parsed input is
// replaced by one the readers find hard (a number beyond a field's range, a value of another
// kind, a copy of another part of the file, a deep nesting), repeated or taken away, so the
// input stays JSON and reaches the checks of the fields rather than the parser's. A first line
// that is not JSON is kept (the catalog target's file name). Returns the new size, or 0 when
// the input is not JSON or the result would not fit in `maxSize`.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

}  // namespace test::fuzz
