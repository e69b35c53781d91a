#include "engine/assets/MediaInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include <vorbis/vorbisfile.h>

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
    const std::uint32_t width = BigEndian32(&header[16]), height = BigEndian32(&header[20]);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
    // The chunks must run whole to the end marker: a file cut short (a copy that stopped half
    // way) would otherwise pass here and vanish when drawn. Only their headers are read, and the
    // text of the title.
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return false;
    std::uintmax_t at = 8;
    bool pixels = false;
    std::string title;
    for (;;) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return false;
        const std::uint32_t length = BigEndian32(chunk);
        if (length > 0x7fffffffu) return false;
        at += 12u + length;  // length, type, data, checksum
        if (at > size) return false;
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) pixels = true;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        // The picture's title, among the text chunks before its pixels.
        if (!pixels && std::memcmp(chunk + 4, "iTXt", 4) == 0 && length <= kLongestText) {
            std::vector<unsigned char> data(length);
            if (!in.read(reinterpret_cast<char*>(data.data()), length)) return false;
            if (auto named = PngTitle(data)) title = std::move(*named);
        }
    }
    if (!pixels) return false;
    sprite.width = static_cast<int>(width);
    sprite.height = static_cast<int>(height);
    sprite.title = std::move(title);
    return true;
}

std::optional<std::string> PngTitle(std::span<const unsigned char> data) {
    // keyword \0, compression flag, compression method, language \0, translated keyword \0, text
    const auto end = data.end();
    auto keywordEnd = std::find(data.begin(), end, 0);
    if (std::string(data.begin(), keywordEnd) != "Title" || end - keywordEnd < 3) return {};
    if (keywordEnd[1] != 0) return {};  // compressed: not written for titles
    auto language = std::find(keywordEnd + 3, end, 0);
    if (language == end) return {};
    auto translated = std::find(language + 1, end, 0);
    if (translated == end) return {};
    return std::string(translated + 1, end);
}

bool BasicMediaInfoReader::ReadClip(const std::filesystem::path& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    char magic[4];
    if (!in.read(magic, 4)) return false;
    in.close();
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadVorbis(file, clip);
    if (std::memcmp(magic, "RIFF", 4) == 0) return ReadWav(file, clip);
    return false;
}

bool BasicMediaInfoReader::ReadVorbis(const std::filesystem::path& file, AudioClip& clip) {
    // The frame count comes from the granule position of the last page: exact, and read
    // without decoding the stream.
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    const bool ok = info && info->rate > 0 && info->channels > 0 && total > 0;
    if (ok) {
        clip.frames = total;
        clip.frequency = static_cast<int>(info->rate);
        clip.channels = info->channels;
        clip.decoded = true;
    }
    ov_clear(&vf);
    return ok;
}

bool BasicMediaInfoReader::ReadWav(const std::filesystem::path& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    if (error) return false;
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
            if (blockAlign <= 0 || clip.frequency <= 0 || clip.channels <= 0) return false;
            // Writers that stream to a pipe leave the size unknown (0xFFFFFFFF): the samples
            // then run to the end of the file.
            const auto at = static_cast<std::uintmax_t>(in.tellg());
            const std::uintmax_t present = fileSize > at ? fileSize - at : 0;
            clip.frames = static_cast<std::int64_t>(std::min<std::uintmax_t>(size, present) /
                                                    static_cast<std::uintmax_t>(blockAlign));
            clip.decoded = clip.frames > 0;
            return clip.decoded;
        } else {
            in.seekg(size + (size & 1u), std::ios::cur);
        }
    }
    return false;
}

}  // namespace engine
