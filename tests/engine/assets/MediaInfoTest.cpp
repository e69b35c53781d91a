#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/MediaInfo.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/VorbisMemory.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

struct ClipCase {
    const char* file;
    bool readable;
    std::int64_t frames;
    int frequency;
    int channels;
};

void PrintTo(const ClipCase& c, std::ostream* out) {
    *out << c.file;
}

class ClipLength : public ::testing::TestWithParam<ClipCase> {};

// The frame counts are those the fixtures were written with; an Ogg stream that is not a whole
// number of blocks (odd.ogg) shows the count comes from the stream's end, not its block size.
constexpr ClipCase kClips[] = {
    {"beep.wav", true, 4000, 8000, 1},
    {"stereo_list.wav", true, 2205, 44100, 2},  // an odd-sized chunk before the samples
    {"streamed.wav", true, 1000, 8000, 1},      // sizes left unknown by a streaming writer
    {"tone_mono.ogg", true, 11025, 22050, 1},
    {"tone_stereo.ogg", true, 33075, 44100, 2},
    {"odd.ogg", true, 4001, 16000, 1},
    {"broken.wav", false, 0, 0, 0},
    {"broken.ogg", false, 0, 0, 0},
    {"missing.ogg", false, 0, 0, 0},
};

TEST_P(ClipLength, IsTheExactFrameCountOfTheFile) {
    const ClipCase& c = GetParam();
    engine::AudioClip clip;
    engine::BasicMediaInfoReader reader;
    std::ifstream in(FixturesDir() / "engine/assets/fixtures/sounds" / c.file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const bool read = reader.ReadClip(bytes, clip);
    EXPECT_EQ(read, c.readable);
    EXPECT_EQ(clip.decoded, c.readable);
    if (!c.readable) return;
    EXPECT_EQ(clip.frames, c.frames);
    EXPECT_EQ(clip.frequency, c.frequency);
    EXPECT_EQ(clip.channels, c.channels);
    EXPECT_DOUBLE_EQ(clip.Length(), static_cast<double>(c.frames) / c.frequency);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ClipLength, ::testing::ValuesIn(kClips), [](const auto& info) {
    std::string name = info.param.file;
    for (char& ch : name)
        if (ch == '.') ch = '_';
    return name;
});

using Bytes = std::vector<unsigned char>;

Bytes Sound(const std::string& name) {
    std::ifstream in(FixturesDir() / "engine/assets/fixtures/sounds" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What the Vorbis library itself says of a stream: its frames (0 when it cannot open it).
std::int64_t LibraryFrames(const Bytes& bytes) {
    engine::VorbisMemory vorbis(bytes);
    if (!vorbis.Open()) return 0;
    const auto total = ov_pcm_total(&vorbis.File(), -1);
    return total > 0 ? total : 0;
}

struct OggCase {
    const char* name;
    std::function<Bytes()> make;
};

// Most files are read from their page headers alone; whatever is not a plain, whole stream must
// come out as the library reads it.
TEST(ClipLength, OfAnOggStreamIsWhatTheLibraryCountsWhateverItsShape) {
    const OggCase cases[] = {
        {"whole", [] { return Sound("tone_stereo.ogg"); }},
        {"chained",
         [] {
             Bytes b = Sound("tone_mono.ogg");
             const Bytes more = Sound("odd.ogg");
             b.insert(b.end(), more.begin(), more.end());
             return b;
         }},
        {"last page damaged",
         [] {
             Bytes b = Sound("tone_mono.ogg");
             b[b.size() - 3] ^= 0x5A;
             return b;
         }},
        {"first page damaged",
         [] {
             Bytes b = Sound("tone_mono.ogg");
             b[40] ^= 0x5A;
             return b;
         }},
        {"cut in its last page",
         [] {
             Bytes b = Sound("odd.ogg");
             b.resize(b.size() - 10);
             return b;
         }},
        {"garbage after its end",
         [] {
             Bytes b = Sound("odd.ogg");
             b.insert(b.end(), {'j', 'u', 'n', 'k'});
             return b;
         }},
    };
    for (const OggCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = c.make();
        engine::AudioClip clip;
        engine::BasicMediaInfoReader reader;
        const bool readable = reader.ReadClip(bytes, clip);
        const std::int64_t expected = LibraryFrames(bytes);
        EXPECT_EQ(readable, expected > 0);
        EXPECT_EQ(clip.frames, expected);
    }
}

// Every page of the fixtures carries the checksum its writer computed; any one changed byte
// (the checksum field itself aside) must change it, at every place of the eight-byte steps.
TEST(OggPageChecksum, IsTheOneEveryPageOfAStreamCarries) {
    for (const char* name : {"tone_mono.ogg", "tone_stereo.ogg", "odd.ogg"}) {
        SCOPED_TRACE(name);
        const Bytes bytes = Sound(name);
        int pages = 0;
        for (std::size_t at = 0; at + 27 <= bytes.size();) {
            const std::size_t segments = bytes[at + 26];
            std::size_t length = 27 + segments;
            for (std::size_t k = 0; k < segments; ++k)
                length += bytes[at + 27 + k];
            ASSERT_LE(at + length, bytes.size());
            Bytes page(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            const std::uint32_t stored =
                page[22] | (page[23] << 8) | (page[24] << 16) | (std::uint32_t{page[25]} << 24);
            EXPECT_EQ(engine::OggPageChecksum(page), stored) << "page " << pages;
            for (std::size_t i :
                 {std::size_t{0}, std::size_t{21}, std::size_t{26}, length / 2, length - 1}) {
                page[i] ^= 0x10;
                EXPECT_NE(engine::OggPageChecksum(page), stored) << "byte " << i;
                page[i] ^= 0x10;
            }
            page[23] ^= 0xFF;  // the checksum field is read as zero
            EXPECT_EQ(engine::OggPageChecksum(page), stored);
            at += length;
            ++pages;
        }
        EXPECT_GT(pages, 1);
    }
}

// A picture's size comes from its header, its name from its "Title" text where it has one
// (UTF-8, uncompressed), else from its file name.
TEST(SpriteInfo, SizeAndNameComeFromThePicturesHeaderAndTitle) {
    struct Case {
        const char* file;
        int width, height;
        const char* name;
    };
    const Case cases[] = {
        {"red.png", 4, 2, "red"},
        {"titled.png", 3, 2, "pingüino"},
        {"untitled.png", 3, 2, "untitled"},  // another keyword, and a compressed title
    };
    TestWorld t{{FixturesDir() / "engine/assets/fixtures"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const engine::Sprite* sprite =
            t.world.Assets().LoadSprite(std::string("pictures/") + c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->width, c.width);
        EXPECT_EQ(sprite->height, c.height);
        EXPECT_EQ(sprite->Name(), c.name);
    }
}

}  // namespace
}  // namespace test
