/*
 * Checks the path of a sound from the bytes of its file to interleaved stereo floats. The decoder
 * tests feed fixture files, or small WAV files built in memory by the byte helpers, straight to
 * the decoder and compare frames and samples. The mixer tests write such files to a test folder,
 * load them through the asset store and pull frames by hand, so each render continues where the
 * one before it stopped and the order of calls is part of each expectation. The last test hands a
 * mixer to the audio service and lets a source's clock end the sound.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/MediaInfo.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/SoftwareMixer.h"
#include "tests/support/TestFolder.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector and no error here. Binary mode keeps the
// platform from translating line ends inside the sound data.
Bytes ReadFixture(const std::string& name) {
    std::ifstream in(FixturesDir() / "engine/assets/fixtures/sounds" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Low byte first, as WAV stores its numbers: 0x1234 becomes 34 12. The casts drop all higher bits.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
// The low half goes first too, so 0x11223344 becomes 44 33 22 11.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A WAV file of `format` (1 integer, 3 float) holding `data` as its samples.
Bytes Wav(int format, int channels, int frequency, int bits, const Bytes& data) {
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36, then the samples.
    Put32(b, static_cast<std::uint32_t>(36 + data.size()));
    for (char c : std::string("WAVEfmt "))
        b.push_back(static_cast<unsigned char>(c));
    // The size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    Put32(b, 16);
    Put16(b, static_cast<unsigned>(format));
    Put16(b, static_cast<unsigned>(channels));
    Put32(b, static_cast<std::uint32_t>(frequency));
    // Bytes per second. Multiplying before dividing by 8 keeps sizes that are no whole bytes
    // exact: 8000 * 1 * 12 / 8 is 12000.
    Put32(b, static_cast<std::uint32_t>(frequency * channels * bits / 8));
    // Bytes per frame, all channels together: 4 for 16-bit stereo.
    Put16(b, static_cast<unsigned>(channels * bits / 8));
    Put16(b, static_cast<unsigned>(bits));
    for (char c : std::string("data"))
        b.push_back(static_cast<unsigned char>(c));
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// 16-bit mono samples.
Bytes Pcm16(std::initializer_list<int> samples) {
    Bytes b;
    // The cast wraps a negative sample to two's complement and the mask keeps its low 16 bits:
    // -16384 becomes 0xC000, stored as 00 C0.
    for (int s : samples)
        Put16(b, static_cast<unsigned>(s) & 0xFFFF);
    return b;
}

// ---- Decoding -------------------------------------------------------------------------------

class DecodedFixture : public ::testing::TestWithParam<const char*> {};

// The mixer plays exactly as many frames as the clock counts for the clip.
TEST_P(DecodedFixture, HasTheFramesItsLengthIsReadFrom) {
    // Reader and decoder get the same bytes, so a difference in the counts can only come from how
    // each of them reads the file.
    const Bytes bytes = ReadFixture(GetParam());
    engine::AudioClip info;
    ASSERT_TRUE(engine::BasicMediaInfoReader().ReadClip(bytes, info));
    const auto clip = engine::DecodeClip(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Frames(), info.frames);
    EXPECT_EQ(clip->frequency, info.frequency);
    EXPECT_EQ(clip->channels, info.channels);
    // The assertion stops at the first bad sample instead of reporting thousands. A NaN fails it
    // as well, since both comparisons are then false.
    for (float s : clip->samples)
        ASSERT_TRUE(s >= -1.0f && s <= 1.0f) << s;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DecodedFixture,
                         ::testing::Values("beep.wav", "stereo_list.wav", "streamed.wav",
                                           "tone_mono.ogg", "tone_stereo.ogg", "odd.ogg"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "beep.wav" becomes "beep_wav".
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

TEST(DecodeClip, RefusesWhatIsNoSoundAndKeepsWhatADamagedStreamHeld) {
    EXPECT_FALSE(engine::DecodeClip(ReadFixture("broken.wav")));
    EXPECT_FALSE(engine::DecodeClip(ReadFixture("broken.ogg")));
    EXPECT_FALSE(engine::DecodeClip(Bytes{'O', 'g', 'g'}));
    EXPECT_FALSE(engine::DecodeClip(Wav(1, 1, 8000, 12, Pcm16({1, 2}))));  // no such sample size
    EXPECT_FALSE(engine::DecodeClip(Wav(1, 1, 8000, 16, {})));             // no frame

    // Cut short: a WAV plays the whole frames it still has; this Ogg stream's one page of
    // sound is gone with the cut.
    Bytes wav = Wav(1, 1, 8000, 16, Pcm16({100, 200, 300, 400}));
    // Of the 8 bytes of samples 5 are left: two whole 16-bit frames and one odd byte, which must
    // not become a third frame. The header still announces all 8.
    wav.resize(wav.size() - 3);
    const auto cutWav = engine::DecodeClip(wav);
    ASSERT_TRUE(cutWav);
    EXPECT_EQ(cutWav->Frames(), 2);
    Bytes ogg = ReadFixture("tone_stereo.ogg");
    ogg.resize(ogg.size() - 200);
    EXPECT_FALSE(engine::DecodeClip(ogg));
}

// One WAV encoding: the raw sample bytes of a mono file and the floats they must decode to.
struct SampleCase {
    const char* name;
    int format, bits;
    Bytes data;
    std::vector<float> expected;
};

TEST(DecodeClip, ReadsEverySampleFormatOfWav) {
    // Copies the float's bytes as they lie in memory, which is the order of the file on a
    // little-endian machine.
    auto f32 = [](float v) {
        Bytes b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    Bytes floats = f32(0.5f);
    const Bytes more = f32(-2.0f);  // beyond full scale: clamped
    floats.insert(floats.end(), more.begin(), more.end());
    // Integers are divided by half their range. 8-bit samples are unsigned around 128, so 0 gives
    // (0 - 128) / 128 = -1. The 24-bit bytes 00 00 40 are 0x400000, and 4194304 / 8388608 = 0.5.
    const SampleCase cases[] = {
        {"8-bit", 1, 8, {128, 0, 255}, {0.0f, -1.0f, 127.0f / 128.0f}},
        {"16-bit", 1, 16, Pcm16({0, 16384, -32768}), {0.0f, 0.5f, -1.0f}},
        {"24-bit", 1, 24, {0, 0, 0x40, 0, 0, 0x80}, {0.5f, -1.0f}},
        {"32-bit", 1, 32, {0, 0, 0, 0xC0}, {-0.5f}},
        {"float", 3, 32, floats, {0.5f, -1.0f}},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = engine::DecodeClip(Wav(c.format, 1, 8000, c.bits, c.data));
        ASSERT_TRUE(clip);
        // Exact comparison works because every expected value is a fraction over a power of two,
        // which a float holds without rounding.
        EXPECT_EQ(clip->samples, c.expected);
    }
}

// ---- Mixing ---------------------------------------------------------------------------------

class SoftwareMixerTest : public ::testing::Test {
protected:
    // Clips made at this rate advance one frame per output frame, so the expected output can be
    // read straight off their samples.
    static constexpr int kRate = 8000;

    // The order of these three members matters: the world is built on the folder, and the mixer on
    // the world's asset store. They are destroyed in reverse.
    std::filesystem::path folder = TestFolder();
    TestWorld t{{folder}};
    engine::SoftwareMixer mixer{t.world.Assets(), kRate};

    // A clip file of the test's own folder, loaded through the store.
    engine::AudioClip* Clip(const std::string& name, const Bytes& bytes) {
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before the store loads it.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return t.world.Assets().LoadClip(name);
    }
    static engine::MixerStart Start(const engine::AudioClip* clip, float volume = 1.0f,
                                    bool loop = false) {
        engine::MixerStart start;
        start.clip = clip;
        start.volume = volume;
        start.loop = loop;
        return start;
    }
    // The next frames of the stream, left and right interleaved.
    std::vector<float> Render(int frames) {
        // Two floats per frame, filled with a value no mix can give, so a frame the mixer leaves
        // unwritten does not pass for silence.
        std::vector<float> out(2 * static_cast<std::size_t>(frames), 99.0f);
        mixer.Render(out.data(), frames);
        return out;
    }
    // Each frame's two sides alike (a mono clip) as one list.
    static std::vector<float> Left(const std::vector<float>& stereo) {
        // {0.5, 0.5, 0, 0} becomes {0.5, 0}. Sound whose sides differ fails the check below, so
        // stereo clips are compared on the raw frames instead.
        std::vector<float> left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            EXPECT_FLOAT_EQ(stereo[i], stereo[i + 1]) << "frame " << i / 2;
            left.push_back(stereo[i]);
        }
        return left;
    }
};

using Floats = std::vector<float>;

TEST_F(SoftwareMixerTest, PlaysAClipToItsEndThenFallsSilent) {
    mixer.Start(1, Start(Clip("a.wav", Wav(1, 1, kRate, 16, Pcm16({0, 16384, -16384, 8192})))));
    EXPECT_EQ(mixer.SoundingCount(), 1);
    EXPECT_EQ(Left(Render(3)), (Floats{0.0f, 0.5f, -0.5f}));
    // Only the fourth sample is left, 8192 / 32768 = 0.25. The rest of the buffer must be written
    // as zeros, and reaching the end takes the channel out of the count.
    EXPECT_EQ(Left(Render(3)), (Floats{0.25f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.SoundingCount(), 0);
    EXPECT_EQ(Left(Render(2)), (Floats{0.0f, 0.0f}));
}

TEST_F(SoftwareMixerTest, VolumeMuteStopAndANewStartActOnTheirChannelOnly) {
    engine::AudioClip* loud =
        Clip("loud.wav", Wav(1, 1, kRate, 16, Pcm16({16384, 16384, 16384, 16384, 16384})));
    // 4096 / 32768 is 0.125 a frame. The four frames last for the four renders before channel 2 is
    // stopped; a shorter clip would drop out of the sums below.
    engine::AudioClip* low = Clip("low.wav", Wav(1, 1, kRate, 16, Pcm16({4096, 4096, 4096, 4096})));
    mixer.Start(1, Start(loud, 0.5f));
    mixer.Start(2, Start(low));
    EXPECT_EQ(Left(Render(1)), (Floats{0.25f + 0.125f}));  // the channels add
    mixer.SetMute(2, true);
    EXPECT_EQ(Left(Render(1)), (Floats{0.25f}));
    mixer.SetMute(2, false);
    mixer.SetVolume(1, 1.0f);
    EXPECT_EQ(Left(Render(1)), (Floats{0.5f + 0.125f}));
    // One clip per channel: a start replaces what the channel played, from the clip's start.
    mixer.Start(1, Start(low));
    // Both channels now play the same clip, each at its own position: 0.125 + 0.125.
    EXPECT_EQ(Left(Render(1)), (Floats{0.25f}));
    mixer.Stop(2);
    EXPECT_EQ(Left(Render(1)), (Floats{0.125f}));
    mixer.Release(1);
    EXPECT_EQ(mixer.SoundingCount(), 0);
    EXPECT_EQ(Left(Render(1)), (Floats{0.0f}));
}

TEST_F(SoftwareMixerTest, AClipOfAnotherRateKeepsItsLengthInSeconds) {
    // Half the output rate: each frame lasts two output frames, the one between interpolated.
    mixer.Start(1, Start(Clip("half.wav", Wav(1, 1, kRate / 2, 16, Pcm16({0, 16384})))));
    // The clip advances half a frame per output frame, through positions 0, 0.5, 1, 1.5 and 2. At
    // 1.5 the last sample is blended with the silence after it, which gives 0.25.
    EXPECT_EQ(Left(Render(5)), (Floats{0.0f, 0.25f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(mixer.SoundingCount(), 0);
}

TEST_F(SoftwareMixerTest, ALoopRunsOnAndStereoKeepsItsSides) {
    mixer.Start(1, Start(Clip("loop.wav", Wav(1, 1, kRate, 16, Pcm16({0, 16384}))), 1.0f, true));
    EXPECT_EQ(Left(Render(5)), (Floats{0.0f, 0.5f, 0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(mixer.SoundingCount(), 1);
    mixer.Release(1);

    // Left loud, right quiet; a second clip on top is clipped to full scale.
    mixer.Start(1, Start(Clip("stereo.wav", Wav(1, 2, kRate, 16, Pcm16({32767, -8192})))));
    mixer.Start(2, Start(Clip("mono.wav", Wav(1, 1, kRate, 16, Pcm16({16384})))));
    // The mono clip adds 0.5 to both sides: left 32767 / 32768 + 0.5 is limited to 1, right -0.25
    // + 0.5 gives 0.25.
    const Floats frame = Render(1);
    EXPECT_FLOAT_EQ(frame[0], 1.0f);
    EXPECT_FLOAT_EQ(frame[1], 0.25f);
}

TEST_F(SoftwareMixerTest, AClipThatCannotBeDecodedPlaysNothing) {
    std::ofstream(folder / "broken.ogg") << "OggS and then nothing of a stream";
    engine::AudioClip* broken = t.world.Assets().LoadClip("broken.ogg");
    // The store hands out a clip even for this file, so it is the mixer that has to cope with it.
    ASSERT_TRUE(broken);
    mixer.Start(1, Start(broken));
    mixer.Start(1, Start(broken));  // decoded once: said once
    EXPECT_EQ(mixer.SoundingCount(), 0);
    EXPECT_EQ(Left(Render(2)), (Floats{0.0f, 0.0f}));
    const auto log = t.LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("cannot play 'broken.ogg'") != std::string::npos;
                            }),
              1);
}

// The audio service drives the mixer as it drives the silent one: the source's clock decides
// when the sound ends, and mute and stop reach the stream.
TEST_F(SoftwareMixerTest, FollowsTheAudioSourcesItPlaysFor) {
    auto owned = std::make_unique<engine::SoftwareMixer>(t.world.Assets(), kRate);
    // Taken before the move below, as the service then owns the mixer. The fixture's own mixer
    // plays no part in this test.
    engine::SoftwareMixer& played = *owned;
    auto& audio = t.world.GetService<engine::AudioService>();
    audio.SetMixer(std::move(owned));
    auto& source = t.world.CreateObject("Voice").AddComponent<engine::AudioSource>();
    Bytes steady;  // 0.1 s of one level
    for (int i = 0; i < kRate / 10; ++i)
        Put16(steady, 8192);
    source.SetClip(Clip("steady.wav", Wav(1, 1, kRate, 16, steady)));
    source.Play();
    std::vector<float> out(4);
    played.Render(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    source.SetMute(true);
    played.Render(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    source.SetMute(false);
    t.Advance(0.2);  // past the clip's end by the clock: the service stops the channel
    // Only 4 of the clip's 800 frames were rendered, so the stream itself had not run out; the
    // channel fell silent because the clock stopped it.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(played.SoundingCount(), 0);
    source.Play();
    EXPECT_EQ(played.SoundingCount(), 1);
    source.Stop();
    EXPECT_EQ(played.SoundingCount(), 0);
}

}  // namespace
}  // namespace test
