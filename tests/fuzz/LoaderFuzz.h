#pragma once

#include <cstddef>
#include <cstdint>

namespace test {
// Feeds one input to the scene, template and data-asset readers of a fresh world. Never
// crashes, whatever the bytes.
void FuzzLoaders(const std::uint8_t* data, std::size_t size);
}  // namespace test
