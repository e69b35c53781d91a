#pragma once

#include <filesystem>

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

// Built in: PNG headers and WAV headers; OGG needs a decoder, which the audio service provides.
class BasicMediaInfoReader : public MediaInfoReader {
public:
    bool ReadSprite(const std::filesystem::path& file, Sprite& sprite) override;
    bool ReadClip(const std::filesystem::path& file, AudioClip& clip) override;
};

}  // namespace engine
