#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetData.h"

namespace engine {

// A packed assets file (engine/assets/PackFormat.h), mapped read-only and checked once when
// opened: every entry lies inside the file, and the names are sorted, so a lookup is a binary
// search over the mapping with nothing allocated.
class Pack {
public:
    // Nothing, and `error` says why, when the file cannot be read or is not a whole pack.
    static std::unique_ptr<Pack> Open(const std::filesystem::path& file, std::string& error);
    // The same checks on bytes already in memory (kept alive by `owner`).
    static std::unique_ptr<Pack> FromBytes(AssetData bytes, std::string& error);

    std::optional<AssetData> Find(std::string_view assetPath) const;
    std::size_t Count() const { return count; }
    std::string_view Name(std::size_t index) const;
    std::uint64_t SourceHash() const { return sourceHash; }
    const std::filesystem::path& File() const { return file; }

private:
    Pack() = default;
    bool Check(std::string& error);
    std::uint64_t EntryField64(std::size_t index, std::size_t at) const;
    std::uint32_t EntryField32(std::size_t index, std::size_t at) const;

    std::filesystem::path file;
    AssetData bytes;
    std::size_t count = 0;
    std::uint64_t namesAt = 0;
    std::uint64_t sourceHash = 0;
};

}  // namespace engine
