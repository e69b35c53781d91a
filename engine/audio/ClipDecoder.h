#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A clip's sound as the mixer plays it: interleaved samples in -1..1.
struct DecodedClip {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;

    std::int64_t Frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// Decodes an Ogg Vorbis stream or a WAV file (integer PCM of 8, 16, 24 or 32 bits, or 32-bit
// floats); nothing when the bytes are neither or hold no frame. A damaged stream keeps the
// frames decoded before the damage.
std::optional<DecodedClip> DecodeClip(std::span<const unsigned char> bytes);

}  // namespace engine
