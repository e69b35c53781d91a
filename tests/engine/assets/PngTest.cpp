/*
 * Decodes PNG fixtures and compares their size and pixels with a table, checks that bad files are
 * refused with a message, and sends pixels through the writer and back. The table lists each
 * picture once as RGBA, and the parameterised test decodes the same bytes twice, deriving the BGRA
 * expectation by swapping.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/assets/Png.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Bytes = std::vector<unsigned char>;
using engine::PixelOrder;

// A file that can't be opened gives an empty buffer, not an error, so a mistyped fixture name
// shows up as a failed decode.
Bytes Fixture(const std::string& name) {
    std::ifstream in(FixturesDir() / "engine/assets/fixtures/pictures" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct PictureCase {
    const char* file;
    int width, height;
    Bytes rgba;  // the pixels as R, G, B, A
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.file;
}

class DecodedPng : public ::testing::TestWithParam<PictureCase> {};

// Every colour type and depth comes out as 8-bit RGBA, or as BGRA with the same bytes swapped.
TEST_P(DecodedPng, HasItsPixelsInEitherOrder) {
    const PictureCase& c = GetParam();
    std::string error;
    const auto rgba = engine::DecodePng(Fixture(c.file), PixelOrder::Rgba, error);
    ASSERT_TRUE(rgba) << error;
    EXPECT_EQ(rgba->width, c.width);
    EXPECT_EQ(rgba->height, c.height);
    EXPECT_EQ(rgba->pixels, c.rgba);
    const auto bgra = engine::DecodePng(Fixture(c.file), PixelOrder::Bgra, error);
    ASSERT_TRUE(bgra) << error;
    Bytes swapped = c.rgba;
    // Each step is one pixel of four bytes, so the expected list must hold whole pixels: red 255,
    // 0, 0, 255 becomes 0, 0, 255, 255.
    for (std::size_t i = 0; i < swapped.size(); i += 4)
        std::swap(swapped[i], swapped[i + 2]);
    EXPECT_EQ(bgra->pixels, swapped);
}

const PictureCase kPictures[] = {
    {"gray.png", 2, 1, {0, 0, 0, 255, 255, 255, 255, 255}},
    {"gray_alpha.png", 1, 1, {255, 255, 255, 64}},
    {"palette.png", 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}},
    {"rgb16.png", 1, 1, {0, 255, 0, 255}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodedPng, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                             // gtest allows no dot in a test name, so the extension is cut off:
                             // "rgb16.png" gives "rgb16".
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(Png, RefusesWhatIsNotAWholePictureAndSaysWhy) {
    for (const char* file : {"broken.png", "cut.png", "huge.png"}) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_FALSE(engine::DecodePng(Fixture(file), PixelOrder::Rgba, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(engine::DecodePng(Fixture("huge.png"), PixelOrder::Rgba, error));
    EXPECT_NE(error.find("100000x100000"), std::string::npos) << error;
    EXPECT_FALSE(engine::DecodePng({}, PixelOrder::Rgba, error));
}

TEST(Png, WritesWhatItReadsBack) {
    // Rows with padding after them, as a renderer's pitch may have.
    const Bytes bgra = {10, 20, 30, 255, 40, 50, 60, 128, 0, 0, 70, 80, 90, 0, 1, 2, 3, 4, 0, 0};
    const auto file = TestFolder() / "shot.png";
    std::string error;
    // The pitch of 10 is two pixels of 4 bytes plus 2 bytes of padding, so the second row starts
    // at byte 10 with 70, 80, 90, 0.
    ASSERT_TRUE(engine::WritePng(file, 2, 2, 10, bgra.data(), PixelOrder::Bgra, error)) << error;
    std::ifstream in(file, std::ios::binary);
    const auto back =
        engine::DecodePng(Bytes{std::istreambuf_iterator<char>(in), {}}, PixelOrder::Rgba, error);
    ASSERT_TRUE(back) << error;
    // The first pixel, stored as B 10, G 20, R 30, reads back as 30, 20, 10; the padding is gone,
    // and colour under alpha 0 is kept.
    EXPECT_EQ(back->pixels, (Bytes{30, 20, 10, 255, 60, 50, 40, 128, 90, 80, 70, 0, 3, 2, 1, 4}));
    // The writer doesn't create missing folders; it returns false.
    EXPECT_FALSE(engine::WritePng(TestFolder() / "no/such/folder/shot.png", 2, 2, 10, bgra.data(),
                                  PixelOrder::Bgra, error));
}

}  // namespace
}  // namespace test
