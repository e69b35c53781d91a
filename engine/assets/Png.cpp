#include "engine/assets/Png.h"

#include <png.h>

namespace engine {

std::optional<DecodedPicture> DecodePng(std::span<const unsigned char> bytes, PixelOrder order,
                                        std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > kLargestPicture ||
        image.height > kLargestPicture) {
        error = "a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                " pixels (at most " + std::to_string(kLargestPicture) + " a side)";
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = order == PixelOrder::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    DecodedPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

bool WritePng(const std::filesystem::path& file, int width, int height, int stride,
              const void* pixels, PixelOrder order, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = order == PixelOrder::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels, stride, nullptr)) {
        error = image.message;
        return false;
    }
    return true;
}

}  // namespace engine
