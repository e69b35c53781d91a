#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/assets/MediaInfo.h"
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

}  // namespace
}  // namespace test
