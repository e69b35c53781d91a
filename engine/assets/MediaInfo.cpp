#include "engine/assets/MediaInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"

namespace engine {
namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t LittleEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint16_t LittleEndian16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

bool BasicMediaInfoReader::ReadSprite(const std::filesystem::path& file, Sprite& sprite) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(header.data(), kSignature, 8) != 0 || std::memcmp(&header[12], "IHDR", 4) != 0)
        return false;
    sprite.width = static_cast<int>(BigEndian32(&header[16]));
    sprite.height = static_cast<int>(BigEndian32(&header[20]));
    return sprite.width > 0 && sprite.height > 0;
}

bool BasicMediaInfoReader::ReadClip(const std::filesystem::path& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
    int blockAlign = 0;
    while (in) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return false;
        const std::uint32_t size = LittleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return false;
            clip.channels = LittleEndian16(fmt + 2);
            clip.frequency = static_cast<int>(LittleEndian32(fmt + 4));
            blockAlign = LittleEndian16(fmt + 12);
            in.seekg(size - 16 + (size & 1u), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (blockAlign <= 0 || clip.frequency <= 0) return false;
            clip.frames = size / static_cast<std::uint32_t>(blockAlign);
            clip.decoded = true;
            return true;
        } else {
            in.seekg(size + (size & 1u), std::ios::cur);
        }
    }
    return false;
}

}  // namespace engine
