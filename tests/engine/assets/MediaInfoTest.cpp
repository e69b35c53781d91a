#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/MediaInfo.h"
#include "engine/assets/Sprite.h"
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
    const bool read =
        reader.ReadClip(FixturesDir() / "engine/assets/fixtures/sounds" / c.file, clip);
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
