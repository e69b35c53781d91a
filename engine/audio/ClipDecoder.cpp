/*
 * Turns the bytes of a sound file into interleaved floats, choosing the decoder by the first four
 * bytes. The Vorbis path appends blocks until the stream ends or fails, while the WAV path works
 * out the frame count first and fills a buffer of that size. Input a decoder cannot use gives
 * nullopt.
 */
#include "engine/audio/ClipDecoder.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/MediaInfo.h"
#include "engine/assets/VorbisMemory.h"

namespace engine {
namespace {

std::optional<DecodedClip> DecodeVorbis(std::span<const unsigned char> bytes) {
    VorbisMemory vorbis(bytes);
    if (!vorbis.Open(false)) return std::nullopt;
    const vorbis_info* info = ov_info(&vorbis.File(), -1);
    if (!info || info->rate <= 0 || info->channels <= 0) return std::nullopt;
    DecodedClip clip;
    clip.frequency = static_cast<int>(info->rate);
    clip.channels = info->channels;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        // Returns at most 4096 frames, often fewer, as one array per channel. The arrays belong to
        // the decoder, so they are copied out before the next read.
        const long frames = ov_read_float(&vorbis.File(), &channels, 4096, &section);
        if (frames == OV_HOLE) continue;  // a gap in the stream: what follows still plays
        // Zero is the end of the stream and a negative value an error; both keep what was decoded
        // so far.
        if (frames <= 0) break;
        // A chained stream may change its layout; the first section's is kept.
        const vorbis_info* now = ov_info(&vorbis.File(), section);
        // Samples with another channel count would break the interleaving, so decoding ends here.
        if (!now || now->channels != clip.channels) break;
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < clip.channels; ++c)
                clip.samples.push_back(channels[c][f]);
    }
    if (clip.samples.empty()) return std::nullopt;
    return clip;
}

float Sample(const unsigned char* p, int bits, int format) {
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1.0 and 192 gives 0.5.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: {
            std::int16_t v;
            // Copied rather than cast, since `p` may be unaligned.
            std::memcpy(&v, p, 2);
            return static_cast<float>(v) / 32768.0f;
        }
        case 24: {
            // The three bytes fill the top of the word, so the sign lands in bit 31 and the 32-bit
            // divisor fits: bytes 00 00 40 make 0x40000000, which gives 0.5.
            const std::int32_t v =
                static_cast<std::int32_t>((std::uint32_t{p[0]} << 8) | (std::uint32_t{p[1]} << 16) |
                                          (std::uint32_t{p[2]} << 24));
            return static_cast<float>(v) / 2147483648.0f;
        }
        case 32: {
            if (format == 3) {
                float v;
                std::memcpy(&v, p, 4);
                // Only NaN differs from itself; it becomes silence, and infinities are clamped to
                // the ends of the range.
                return v == v ? std::max(-1.0f, std::min(1.0f, v)) : 0.0f;
            }
            std::int32_t v;
            std::memcpy(&v, p, 4);
            return static_cast<float>(v) / 2147483648.0f;
        }
    }
    return 0.0f;
}

std::optional<DecodedClip> DecodeWav(std::span<const unsigned char> bytes) {
    const WavLayout wav = ReadWavLayout(bytes);
    if (!wav.ok || wav.dataSize == 0) return std::nullopt;
    const int bits = wav.bitsPerSample;
    const bool integer = wav.format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = wav.format == 3 && bits == 32;
    const int bytesPerSample = bits / 8;
    // A block smaller than its samples would make frames overlap. A larger one is accepted, and
    // the stride in the loop below skips its extra bytes.
    if ((!integer && !floating) || wav.blockAlign < bytesPerSample * wav.channels)
        return std::nullopt;
    DecodedClip clip;
    clip.frequency = wav.frequency;
    clip.channels = wav.channels;
    // The division drops a partial last frame: 10 bytes in blocks of 4 give 2 frames.
    const std::size_t frames = wav.dataSize / static_cast<std::size_t>(wav.blockAlign);
    clip.samples.resize(frames * static_cast<std::size_t>(wav.channels));
    const unsigned char* frame = bytes.data() + wav.dataAt;
    float* out = clip.samples.data();
    for (std::size_t f = 0; f < frames; ++f, frame += wav.blockAlign)
        for (int c = 0; c < wav.channels; ++c)
            *out++ = Sample(frame + c * bytesPerSample, bits, wav.format);
    return clip;
}

}  // namespace

std::optional<DecodedClip> DecodeClip(std::span<const unsigned char> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    if (std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeVorbis(bytes);
    if (std::memcmp(bytes.data(), "RIFF", 4) == 0) return DecodeWav(bytes);
    return std::nullopt;
}

}  // namespace engine
