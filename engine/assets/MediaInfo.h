#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

class AudioClip;
class Sprite;

// Reads what the engine needs to know of a media file without decoding it for playback or
// drawing: a picture's size, a sound's exact frame count.
class MediaInfoReader {
public:
    virtual ~MediaInfoReader() = default;
    virtual bool ReadSprite(const std::filesystem::path& file, Sprite& sprite) = 0;
    virtual bool ReadClip(const std::filesystem::path& file, AudioClip& clip) = 0;
};

// Built in: PNG headers (and the picture's "Title" among the international text chunks before
// its pixels); WAV headers and Ogg Vorbis streams (told apart by their first bytes). A clip is
// readable when it holds at least one frame.
class BasicMediaInfoReader : public MediaInfoReader {
public:
    // The longest text chunk read for the title.
    static constexpr std::uint32_t kLongestText = 1024;

    bool ReadSprite(const std::filesystem::path& file, Sprite& sprite) override;
    bool ReadClip(const std::filesystem::path& file, AudioClip& clip) override;

private:
    static bool ReadVorbis(const std::filesystem::path& file, AudioClip& clip);
    static bool ReadWav(const std::filesystem::path& file, AudioClip& clip);
};

// The text of a PNG international text chunk's data (iTXt) when its keyword is "Title" and it
// is stored uncompressed; nothing otherwise.
std::optional<std::string> PngTitle(std::span<const unsigned char> data);

}  // namespace engine
