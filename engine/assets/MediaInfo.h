#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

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

// Built in: PNG headers (and the picture's "Title" among the international text chunks before
// its pixels); WAV headers and Ogg Vorbis streams (told apart by their first bytes). A clip is
// readable when it holds at least one frame.
class BasicMediaInfoReader : public MediaInfoReader {
public:
    // The longest text chunk read for the title.
    static constexpr std::uint32_t kLongestText = 1024;

    bool ReadSprite(std::span<const unsigned char> bytes, Sprite& sprite) override;
    bool ReadClip(std::span<const unsigned char> bytes, AudioClip& clip) override;

private:
    static bool ReadVorbis(std::span<const unsigned char> bytes, AudioClip& clip);
    static bool ReadOggPages(std::span<const unsigned char> bytes, AudioClip& clip);
    static bool ReadWav(std::span<const unsigned char> bytes, AudioClip& clip);
};

// The Ogg page checksum: CRC-32 with the polynomial 0x04c11db7, not reflected, over the page
// with its checksum field (bytes 22-25) read as zero.
std::uint32_t OggPageChecksum(std::span<const unsigned char> page);

// The text of a PNG international text chunk's data (iTXt) when its keyword is "Title" and it
// is stored uncompressed; nothing otherwise.
std::optional<std::string> PngTitle(std::span<const unsigned char> data);

}  // namespace engine
