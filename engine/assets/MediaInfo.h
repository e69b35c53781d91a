#pragma once

#include <cstddef>
#include <span>

namespace engine {

class AudioClip;
class Sprite;

// Where a WAV file keeps its samples and how they are laid out; `ok` when it has a format and
// a data chunk (the data then lies inside the bytes, a whole number of frames).
struct WavLayout {
    bool ok = false;
    int format = 0;  // 1 integer PCM, 3 floating point
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    std::size_t dataAt = 0;
    std::size_t dataSize = 0;
};
WavLayout ReadWavLayout(std::span<const unsigned char> bytes);

// Reads what the engine needs to know of a media file without decoding it for playback or
// drawing: a picture's size, a sound's exact frame count.
class MediaInfoReader {
public:
    virtual ~MediaInfoReader() = default;
    virtual bool ReadSprite(std::span<const unsigned char> bytes, Sprite& sprite) = 0;
    virtual bool ReadClip(std::span<const unsigned char> bytes, AudioClip& clip) = 0;
};

// Built in: PNG headers; WAV headers and Ogg Vorbis streams (told apart by their first bytes).
// A clip is readable when it holds at least one frame.
class BasicMediaInfoReader : public MediaInfoReader {
public:
    bool ReadSprite(std::span<const unsigned char> bytes, Sprite& sprite) override;
    bool ReadClip(std::span<const unsigned char> bytes, AudioClip& clip) override;

private:
    static bool ReadVorbis(std::span<const unsigned char> bytes, AudioClip& clip);
    static bool ReadOggPages(std::span<const unsigned char> bytes, AudioClip& clip);
    static bool ReadWav(std::span<const unsigned char> bytes, AudioClip& clip);
};

}  // namespace engine
