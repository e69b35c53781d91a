#pragma once

// The layout of a packed assets file, shared by the baker that writes it and the store that
// reads it. Every number is little-endian.
//
//   header   kHeaderSize bytes: magic, version, entry count, where the names and the data start,
//            and a hash of what the pack was made from (the baker's, to skip an unchanged pack)
//   entries  count × kEntrySize bytes, sorted by name (bytewise), no name twice:
//            data offset (u64), data size (u64), name offset (u32), name size (u32)
//   names    the asset paths, one after another, not terminated
//   data     each file's bytes, starting at a multiple of kAlignment

#include <cstddef>
#include <cstdint>

namespace engine::pack {

inline constexpr char kMagic[8] = {'T', 'U', 'M', 'B', 'P', 'A', 'C', 'K'};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 48;
inline constexpr std::size_t kEntrySize = 24;
inline constexpr std::size_t kAlignment = 8;

// Byte offsets of the header fields.
inline constexpr std::size_t kVersionAt = 8;      // u32
inline constexpr std::size_t kCountAt = 12;       // u32
inline constexpr std::size_t kNamesAt = 16;       // u64: offset of the names
inline constexpr std::size_t kNamesSizeAt = 24;   // u64
inline constexpr std::size_t kDataAt = 32;        // u64: offset of the first data byte
inline constexpr std::size_t kSourceHashAt = 40;  // u64

}  // namespace engine::pack
