/*
 * Turns PNG bytes into 8-bit pixels of four channels, and writes such pixels to a PNG file. A
 * decode tries DecodePlainPng first and falls back on libpng's simplified interface, which also
 * supplies error texts. Both decoders write straight into rows obtained from the caller's
 * callback; DecodePng is the same path with a vector as that memory.
 */
#include "engine/assets/Png.h"

#include <png.h>

#include "engine/assets/PngPlain.h"

namespace engine {

bool DecodePngInto(std::span<const unsigned char> bytes, PixelOrder order,
                   const PictureMemory& given, std::string& error) {
    // The memory is asked for once, whichever decoder writes into it.
    std::optional<PictureRows> asked;
    // The plain decoder may turn the rows down after asking for them. The kept answer is then
    // judged again below and reported, without a second call that could allocate again.
    const PictureMemory memory = [&](int width, int height) {
        if (!asked) asked = given(width, height);
        return *asked;
    };
    if (DecodePlainPng(bytes, order, memory)) return true;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return false;
    }
    // Checked before memory is asked for: at the limit a picture takes 8192 × 8192 × 4 bytes, 256
    // MiB.
    if (image.width == 0 || image.height == 0 || image.width > kLargestPicture ||
        image.height > kLargestPicture) {
        error = "a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " pixels (at most " + std::to_string(kLargestPicture) + " a side)";
        // After a successful begin libpng holds state of its own, so an early return has to free
        // it.
        png_image_free(&image);
        return false;
    }
    image.format = order == PixelOrder::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    const PictureRows rows = memory(width, height);
    if (!rows.first || rows.stride < std::ptrdiff_t{width} * 4) {
        error = "no memory for a picture of " + std::to_string(width) + "x" +
                std::to_string(height) + " pixels";
        png_image_free(&image);
        return false;
    }
    // The stride counts components, one byte each at 8 bits.
    if (!png_image_finish_read(&image, nullptr, rows.first, static_cast<png_int_32>(rows.stride),
                               nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

std::optional<DecodedPicture> DecodePng(std::span<const unsigned char> bytes, PixelOrder order,
                                        std::string& error) {
    DecodedPicture picture;
    const bool decoded = DecodePngInto(
        bytes, order,
        [&](int width, int height) {
            // Runs at most once in a decode, so no second resize can move the pixels away from the
            // pointer handed out.
            picture.width = width;
            picture.height = height;
            picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
            return PictureRows{picture.pixels.data(), std::ptrdiff_t{width} * 4};
        },
        error);
    if (!decoded) return std::nullopt;
    return picture;
}

bool WritePng(const std::filesystem::path& file, int width, int height, int stride,
              const void* pixels, PixelOrder order, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = order == PixelOrder::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    // The 0 asks for no conversion to 8 bits, and the null is the colour map, which these formats
    // do not have.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels, stride, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}

}  // namespace engine
