/*
 * Compares the plain PNG decoder with libpng on pictures built in memory, and checks which files
 * it turns down. Made describes a picture and its Png method encodes it by hand: pixels, row
 * filters, compression, then chunks with checksums. ByPlain and ByLibpng decode the same bytes,
 * and the first group of tests wants equal pixels from both. The second group wants the plain
 * decoder to decline before it asks its callback for memory, and DecodePng to take the file or
 * give a reason. The pixels come from a fixed seed, so each run sees the same pictures.
 */
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <png.h>

#include "engine/assets/Png.h"
#include "engine/assets/PngPlain.h"

namespace test {
namespace {

using Bytes = std::vector<unsigned char>;
using engine::PixelOrder;

// PNG numbers are stored highest byte first: 13 becomes 0, 0, 0, 13.
void Put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence `at` is taken after the
    // length is written and 4 is added for the type.
    Put32(out, libdeflate_crc32(0, out.data() + at, data.size() + 4));
}

// Picks whichever of left, above and upper left is nearest to a + b - c; ties go to a, then b, as
// the format demands. With a = 10, b = 20, c = 12 the estimate is 18, the distances are 8, 2 and
// 6, and the result is 20.
int PaethOf(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A PNG of made-up pixels written the way a writer may: each row with its own filter (filters
// [y % size]), the compressed rows cut into IDAT chunks of `idatSize` bytes.
struct Made {
    int width = 13, height = 6, bpp = 4;  // bytes a pixel: 4 is RGBA, any other RGB
    // Used in turn down the rows: with six rows and these five, the last row has filter 0 again.
    std::vector<int> filters{0, 1, 2, 3, 4};
    // Must be above zero, or the loop that cuts the chunks would never advance.
    std::size_t idatSize = 1 << 20;
    std::vector<std::pair<const char*, Bytes>> extra;  // chunks before the pixels
    // These two go into the header only; the pixel data is not rearranged for them. A depth of 16
    // therefore needs bpp = 6 to match, and interlacing is used with a picture of one pixel, whose
    // single pass has the same bytes as a plain row.
    unsigned char depth = 8, interlace = 0;

    Bytes Png() const {
        const std::size_t row = static_cast<std::size_t>(width) * bpp;
        Bytes pixels(row * height);
        std::uint32_t seed = 12345;
        for (auto& b : pixels) {
            seed = seed * 1103515245u + 12345u;
            // Runs of equal bytes too, so each filter sees both smooth and rough rows.
            b = static_cast<unsigned char>((seed >> 16) % 7 == 0 ? 200 : seed >> 24);
        }
        Bytes filtered;
        for (int y = 0; y < height; ++y) {
            const int f = filters[static_cast<std::size_t>(y) % filters.size()];
            filtered.push_back(static_cast<unsigned char>(f));
            for (std::size_t i = 0; i < row; ++i) {
                const int x = pixels[y * row + i];
                // The neighbours are read from the unfiltered pixels, as a decoder predicts from
                // bytes it has already restored. "Left" is bpp bytes back, the same channel of the
                // previous pixel, and anything outside the picture counts as 0.
                const int a = i >= static_cast<std::size_t>(bpp) ? pixels[y * row + i - bpp] : 0;
                const int b = y > 0 ? pixels[(y - 1) * row + i] : 0;
                const int c = y > 0 && i >= static_cast<std::size_t>(bpp)
                                  ? pixels[(y - 1) * row + i - bpp]
                                  : 0;
                // A filter number outside 0 to 4 predicts 0 but is still written at the start of
                // its row. That is how the unknown filter case is made.
                const int p = f == 1   ? a
                              : f == 2 ? b
                              : f == 3 ? (a + b) / 2
                              : f == 4 ? PaethOf(a, b, c)
                                       : 0;
                // The difference wraps at 256: x = 10 with p = 200 is stored as 66, and the
                // decoder gets 266, which wraps back to 10.
                filtered.push_back(static_cast<unsigned char>(x - p));
            }
        }
        libdeflate_compressor* packer = libdeflate_alloc_compressor(6);
        // Room for the worst case first, then cut to the size really written.
        Bytes zipped(libdeflate_zlib_compress_bound(packer, filtered.size()));
        zipped.resize(libdeflate_zlib_compress(packer, filtered.data(), filtered.size(),
                                               zipped.data(), zipped.size()));
        libdeflate_free_compressor(packer);

        Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        Bytes header;
        Put32(header, static_cast<std::uint32_t>(width));
        Put32(header, static_cast<std::uint32_t>(height));
        // Colour type 6 is RGBA and 2 is RGB, so six bytes a pixel also count as RGB. The two
        // zeros are the only compression and filter methods the format defines.
        header.insert(header.end(),
                      {depth, static_cast<unsigned char>(bpp == 4 ? 6 : 2), 0, 0, interlace});
        Chunk(png, "IHDR", header);
        for (const auto& [type, data] : extra)
            Chunk(png, type, data);
        // All chunks together hold one compressed stream, so the cuts may fall anywhere in it, and
        // the last chunk takes what is left.
        for (std::size_t at = 0; at < zipped.size(); at += idatSize)
            Chunk(png, "IDAT",
                  Bytes(zipped.begin() + static_cast<std::ptrdiff_t>(at),
                        zipped.begin() +
                            static_cast<std::ptrdiff_t>(std::min(zipped.size(), at + idatSize))));
        Chunk(png, "IEND", {});
        return png;
    }
};

// The general decoder's pixels, as the reference.
Bytes ByLibpng(const Bytes& png, PixelOrder order) {
    png_image image{};
    // libpng refuses the image unless the version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    image.format = order == PixelOrder::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without gaps, the same layout ByPlain returns.
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    return pixels;
}

// Decodes with the plain decoder into rows with padding after them; nothing when it declines.
std::optional<Bytes> ByPlain(const Bytes& png, PixelOrder order, bool* asked = nullptr) {
    // Makes the stride differ from the row length: a picture 13 wide has 52 bytes of pixels and a
    // stride of 64. A decoder that took rows to be adjacent would put each one after the first in
    // the wrong place.
    constexpr std::ptrdiff_t kPadding = 12;
    Bytes rows;
    int w = 0, h = 0;
    const bool decoded = engine::DecodePlainPng(png, order, [&](int width, int height) {
        // Set only when the decoder asks for memory, so the caller must start it at false.
        if (asked) *asked = true;
        w = width, h = height;
        rows.assign(static_cast<std::size_t>((width * 4 + kPadding) * height), 0xee);
        return engine::PictureRows{rows.data(), width * 4 + kPadding};
    });
    if (!decoded) return std::nullopt;
    // Copies w * 4 bytes of each row and leaves the padding out, so the result compares directly
    // with libpng's.
    Bytes packed;
    for (int y = 0; y < h; ++y)
        packed.insert(packed.end(), rows.begin() + y * (w * 4 + kPadding),
                      rows.begin() + y * (w * 4 + kPadding) + w * 4);
    return packed;
}

struct PlainCase {
    const char* name;
    Made png;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << c.name;
}

class PlainPng : public ::testing::TestWithParam<PlainCase> {};

// Every filter, RGB and RGBA, rows whose width is not a multiple of the vector width, pictures in
// several IDAT chunks: the same pixels as the general decoder, in either order.
TEST_P(PlainPng, GivesTheGeneralDecodersPixels) {
    const Bytes png = GetParam().png.Png();
    for (const PixelOrder order : {PixelOrder::Rgba, PixelOrder::Bgra}) {
        SCOPED_TRACE(order == PixelOrder::Rgba ? "rgba" : "bgra");
        const auto plain = ByPlain(png, order);
        ASSERT_TRUE(plain);
        EXPECT_EQ(*plain, ByLibpng(png, order));
    }
}

// Starts from the default picture and changes only what a case is about. It takes a plain function
// pointer, so the lambdas passed in cannot capture.
Made With(void (*change)(Made&)) {
    Made made;
    change(made);
    return made;
}

const PlainCase kPlainCases[] = {
    {"rgba_every_filter", Made{}},
    {"rgb_every_filter", With([](Made& m) { m.bpp = 3; })},
    {"rgba_paeth_wide", With([](Made& m) { m.filters = {4}, m.width = 37, m.height = 9; })},
    {"rgba_up_wide", With([](Made& m) { m.filters = {2}, m.width = 37; })},
    {"rgba_none_one_column", With([](Made& m) {
         // With one column no pixel has a left neighbour and a row is just four bytes.
         m.filters = {0, 2}, m.width = 1;
     })},
    {"rgb_avg_sub", With([](Made& m) {
         // The first row is averaged with nothing above it, so its prediction is half of the left
         // byte alone.
         m.bpp = 3, m.filters = {3, 1}, m.width = 21;
     })},
    {"split_pixels", With([](Made& m) { m.idatSize = 17; })},
    {"text_and_background", With([](Made& m) {
         // Neither chunk changes the stored pixels, so the plain decoder has to pass over them and
         // not decline.
         m.extra = {{"bKGD", Bytes{0, 1, 0, 2, 0, 3}},
                    {"tEXt", Bytes{'T', 'i', 't', 'l', 'e', 0, 'x'}}};
     })},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PlainPng, ::testing::ValuesIn(kPlainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the plain decoder does not handle, or a damaged file: it declines before asking for
// memory, and the general decoder takes the file (refusing the damaged ones with a reason).
TEST(PlainPngDeclines, WhatItDoesNotHandleAndWhatIsDamaged) {
    struct Case {
        const char* name;
        Bytes png;
        bool decodes;  // by the general decoder
    };
    auto damaged = [](std::size_t fromEnd) {
        Bytes png = Made{}.Png();
        // Counted from the end, IEND takes 12 bytes and the IDAT checksum 4, so 20 hits the first
        // byte of the zlib checksum that closes the compressed data. The header case hits byte 29:
        // 8 of signature, 8 of length and type and 13 of data come before the IHDR checksum.
        png[png.size() - fromEnd] ^= 0x40;
        return png;
    };
    Bytes unknownFilter = With([](Made& m) { m.filters = {5}; }).Png();
    Bytes cut = Made{}.Png();
    // Removes IEND, the IDAT checksum and the four bytes of zlib checksum, so the file ends inside
    // its pixel chunk.
    cut.resize(cut.size() - 20);
    const Case cases[] = {
        {"gamma", With([](Made& m) {
                      m.extra = {{"gAMA", Bytes{0, 0, 0x9c, 0x40}}};
                  }).Png(),
         true},
        {"transparent_colour", With([](Made& m) {
                                   // Names one RGB colour as transparent, so alpha would depend on
                                   // the pixel's value.
                                   m.bpp = 3, m.extra = {{"tRNS", Bytes{0, 1, 0, 2, 0, 3}}};
                               }).Png(),
         true},
        // Six bytes a pixel: RGB at 16 bits.
        {"sixteen_bits", With([](Made& m) { m.depth = 16, m.bpp = 6; }).Png(), true},
        {"interlaced", With([](Made& m) { m.interlace = 1, m.width = 1, m.height = 1; }).Png(),
         true},
        {"pixels_checksum", damaged(20), false},
        {"header_checksum", damaged(Made{}.Png().size() - 29), false},
        {"cut", cut, false},
        {"unknown_filter", unknownFilter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        EXPECT_FALSE(ByPlain(c.png, PixelOrder::Rgba, &asked));
        // Declining after the callback had run would leave the caller with memory set aside for a
        // picture that never comes.
        EXPECT_FALSE(asked);
        std::string error;
        const auto general = engine::DecodePng(c.png, PixelOrder::Rgba, error);
        EXPECT_EQ(general.has_value(), c.decodes) << error;
        if (!c.decodes) {
            // A refusal by the general decoder must come with a reason, as no other decoder is
            // tried after it.
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
}  // namespace test
