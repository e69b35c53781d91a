#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// 8-bit pixels, four bytes each, rows without padding. Rgba is the byte order R, G, B, A; Bgra
// is the order the renderers keep their textures in (SDL's ARGB8888 on a little-endian machine),
// so a picture decoded that way is uploaded as it is.
enum class PixelOrder { Rgba, Bgra };

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × 4 bytes
};

// Pictures larger than this on a side are refused (a damaged header must not ask for gigabytes).
inline constexpr int kLargestPicture = 8192;

// Decodes a PNG of any colour type and depth straight to `order`, in one pass. Nothing, and
// `error` says why, when the bytes are not a whole PNG.
std::optional<DecodedPicture> DecodePng(std::span<const unsigned char> bytes, PixelOrder order,
                                        std::string& error);

// Where a decode writes its rows, asked once the size is known: the first row's address and the
// distance between rows in bytes (at least width × 4). Nothing stops the decode.
struct PictureRows {
    std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
};
using PictureMemory = std::function<PictureRows(int width, int height)>;

// DecodePng into memory the caller owns (an image's own pixels), so the picture is written
// once, where it is kept. False, and `error` says why, as DecodePng.
bool DecodePngInto(std::span<const unsigned char> bytes, PixelOrder order,
                   const PictureMemory& memory, std::string& error);

// Writes `pixels` (rows `stride` bytes apart) as a PNG file with alpha.
bool WritePng(const std::filesystem::path& file, int width, int height, int stride,
              const void* pixels, PixelOrder order, std::string& error);

}  // namespace engine
