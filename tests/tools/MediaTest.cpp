/*
 * Bakes a small catalog once into a temporary folder, then decodes files from the resulting pack
 * and runs them through the shared picture and clip checks, where an empty string means nothing is
 * wrong. The jigsaw, finishing and codec tests bake nothing: they feed layouts and tones made in
 * the test straight to the functions they exercise. Much of the work is arithmetic on decoded
 * data, such as walking a PNG chunk by byte offset or summing the alpha of puzzle pieces.
 */
#include <cmath>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Audio.h"
#include "Bake.h"
#include "Jigsaw.h"
#include "MediaChecks.h"
#include "Raster.h"
#include "SmallCatalog.h"

namespace tumbalo::baker {
namespace {

namespace fs = std::filesystem;

Bytes ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// One bake of the small catalog, shared by the checks of what it made.
class BakedMedia : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, hence the static members. The
    // tests just read the report and the folder, so they can run in any order; one that changed
    // either would affect the rest.
    static void SetUpTestSuite() {
        root = testing::NewTempDir("media");
        testing::SmallCatalog small;
        Sources src = small.Write(root);
        BakeOptions options;
        options.progress = false;
        report = new BakeReport(Bake(src, options));
    }
    static void TearDownTestSuite() {
        fs::remove_all(root);
        delete report;
    }
    static fs::path Pack() { return root / "pack"; }

    static inline fs::path root;
    static inline BakeReport* report = nullptr;
};

TEST_F(BakedMedia, PicturesShowTheirThingOnATransparentBackground) {
    ASSERT_TRUE(report->Ok()) << ::testing::PrintToString(report->diag.Errors());
    for (const char* name : {"pictures/avion.png", "pictures/barco.png", "pictures/uno.png",
                             "pictures/circulo.png", "pictures/shapes/circle_blanco.png"}) {
        SCOPED_TRACE(name);
        const Image img = DecodePng(ReadBytes(Pack() / name));
        EXPECT_EQ(img.width, 512);
        EXPECT_EQ(testing::PictureProblem(img), "");
    }
    // Wide things are baked wide, square ones square.
    EXPECT_EQ(DecodePng(ReadBytes(Pack() / "pictures/barco.png")).height, 384);
    EXPECT_EQ(DecodePng(ReadBytes(Pack() / "pictures/avion.png")).height, 512);
}

// The file is named by the ASCII id; the picture carries its Spanish word as its "Title", in
// a well-formed chunk right after the header.
TEST_F(BakedMedia, APictureNamesItselfByItsSpanishWord) {
    ASSERT_TRUE(report->Ok());
    for (const auto& [file, word] : {std::pair{"pictures/avion.png", std::string("avión")},
                                     std::pair{"pictures/circulo.png", std::string("círculo")}}) {
        SCOPED_TRACE(file);
        const Bytes png = ReadBytes(Pack() / file);
        // 41 is the 33 bytes before the second chunk plus that chunk's 4-byte length and 4-byte
        // type, so the reads below stay in bounds.
        ASSERT_GT(png.size(), 41u);
        // PNG stores its integers with the highest byte first: 00 00 00 10 reads as 16.
        const auto big = [&](size_t at) {
            return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 |
                   uint32_t(png[at + 2]) << 8 | uint32_t(png[at + 3]);
        };
        // An 8-byte signature and a 25-byte IHDR chunk (length 4, type 4, data 13, CRC 4) put the
        // next chunk at 33.
        const size_t at = 33, length = big(at);
        ASSERT_EQ(std::string(png.begin() + at + 4, png.begin() + at + 8), "iTXt");
        // The 12 bytes are the chunk's length, type and CRC fields. A wrong length stops the test
        // here, before the data and CRC are read with it.
        ASSERT_GE(png.size(), at + 12 + length);
        const std::string data(png.begin() + at + 8, png.begin() + at + 8 + length);
        // The explicit count of 10 keeps the zero bytes, at which a plain C string would end.
        // After the keyword they are its terminator, the compression flag and method, and the ends
        // of an empty language tag and an empty translated keyword.
        EXPECT_EQ(data, std::string("Title\0\0\0\0\0", 10) + word);
        // The CRC covers the type and the data but not the length field, so the loop starts at
        // offset 4 of the chunk. The inner mask is all ones when the low bit is set and zero
        // otherwise, which applies the polynomial without a branch.
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = at + 4; i < at + 8 + length; ++i) {
            crc ^= png[i];
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        EXPECT_EQ(~crc, big(at + 8 + length));
    }
    EXPECT_THROW(WithPngTitle(Bytes{1, 2, 3}, "x"), std::runtime_error);
}

TEST_F(BakedMedia, ClipsAreShortAudibleAndStartAtOnce) {
    ASSERT_TRUE(report->Ok());
    for (const char* name :
         {"voice/es/avion.ogg", "voice/en/bici.ogg", "voice/es/syllable/cha.ogg",
          "voice/en/syllable/ba.ogg", "voice/es/letter/ch.ogg", "voice/es/colour/rojo.ogg",
          "voice/es/title/named_vaca.ogg", "voice/en/title/practice_vowels.ogg", "sounds/piano.ogg",
          "sounds/vaca.ogg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(testing::ClipProblem(DecodeVorbis(ReadBytes(Pack() / name))), "");
    }
}

TEST(Jigsaw, PiecesCoverThePictureExactlyOnce) {
    for (const JigsawLayout& layout :
         {JigsawLayout{"square", 512, 512, 3, 3}, JigsawLayout{"wide", 512, 384, 4, 3}}) {
        SCOPED_TRACE(layout.name);
        const auto pieces = CutJigsaw(layout);
        ASSERT_EQ(pieces.size(), size_t(layout.cols * layout.rows));
        // Holds the summed alpha of all pieces for each picture pixel; a pixel covered once ends
        // at 255.
        std::vector<int> coverage(size_t(layout.width) * layout.height, 0);
        for (const JigsawPiece& p : pieces) {
            const Image mask =
                DecodePng(RenderSvgToPng(PieceMaskSvg(p), p.width, p.height, Fit::Document));
            int inside = 0;
            for (int y = 0; y < mask.height; ++y)
                for (int x = 0; x < mask.width; ++x) {
                    // p.x and p.y move mask coordinates into the picture, so a piece's box has to
                    // lie inside the picture for the index to be right.
                    coverage[size_t(p.y + y) * layout.width + size_t(p.x + x)] += mask.Alpha(x, y);
                    inside += mask.Alpha(x, y) > 128;
                }
            // Integer cell area: 170 * 170 = 28900 for the square layout, so a piece needs more
            // than 20230 pixels above half alpha; 128 * 128 = 16384 for the wide one, so more than
            // 11468.
            const int cell = layout.width / layout.cols * (layout.height / layout.rows);
            EXPECT_GT(inside, cell * 7 / 10) << "piece " << p.col << "," << p.row;
        }
        // Where two pieces meet, their edges' anti-aliasing adds up to one full pixel (a few
        // levels off where a curve is flattened differently in the two directions); a gap would
        // show as 0 and an overlap as 510.
        int worst = 0;
        for (int v : coverage)
            worst = std::max(worst, std::abs(v - 255));
        EXPECT_LE(worst, 8) << "pieces overlap or leave gaps";
    }
}

TEST(Audio, FinishingTrimsNormalisesAndPads) {
    Pcm pcm;
    pcm.rate = 1000;
    pcm.samples.assign(500, 0.0f);  // half a second of silence, then a tone, then silence
    for (int i = 0; i < 300; ++i)
        pcm.samples.push_back(0.25f * std::sin(i * 0.5f));
    pcm.samples.resize(pcm.samples.size() + 400, 0.0f);
    Finish finish;
    finish.leadSeconds = 0.02;
    finish.tailSeconds = 0.05;
    FinishClip(pcm, finish);
    float peak = 0;
    for (float v : pcm.samples)
        peak = std::max(peak, std::fabs(v));
    // -1 dBFS is 10^(-1/20), about 0.891, so the tone's 0.25 has to be scaled up.
    EXPECT_NEAR(peak, std::pow(10.0f, -1.0f / 20.0f), 1e-3);
    // Of the 1.2 s put in, 0.375 s should remain, give or take 10 samples at this rate.
    EXPECT_NEAR(pcm.Seconds(), 0.02 + 0.3 + 0.005 + 0.05, 0.01);

    Pcm silent;
    silent.samples.assign(100, 0.0f);
    EXPECT_THROW(FinishClip(silent, finish), std::runtime_error);
}

TEST(Audio, VorbisRoundTripKeepsLengthAndIsRepeatable) {
    Pcm pcm;
    for (int i = 0; i < 22050; ++i)
        pcm.samples.push_back(0.5f * std::sin(i * 0.05f));
    // Ogg streams carry a serial number, so equal bytes also mean that it does not vary between
    // encodes.
    const Bytes a = EncodeVorbis(pcm), b = EncodeVorbis(pcm);
    EXPECT_EQ(a, b);
    const Pcm back = DecodeVorbis(a);
    EXPECT_EQ(back.rate, pcm.rate);
    // Vorbis is lossy, so the length is compared, within 64 samples, and not the samples
    // themselves.
    EXPECT_NEAR(double(back.samples.size()), double(pcm.samples.size()), 64);
    EXPECT_THROW(DecodeVorbis(Bytes{'n', 'o'}), std::runtime_error);
    EXPECT_THROW(ParseWav(Bytes{'R', 'I', 'F', 'F'}), std::runtime_error);
}

}  // namespace
}  // namespace tumbalo::baker
