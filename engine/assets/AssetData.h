#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

// The bytes of an asset file: a view into a mapped pack or a loose file read into memory. The
// owner keeps them alive, so they may outlive the store's lookup and cross to another thread.
struct AssetData {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::shared_ptr<const void> owner;

    std::span<const unsigned char> Bytes() const { return {data, size}; }
    std::string_view Text() const { return {reinterpret_cast<const char*>(data), size}; }
};

}  // namespace engine
