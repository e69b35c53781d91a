#include "engine/assets/MediaInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/VorbisMemory.h"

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

std::uint64_t LittleEndian64(const unsigned char* p) {
    return std::uint64_t{LittleEndian32(p)} | (std::uint64_t{LittleEndian32(p + 4)} << 32);
}

}  // namespace

// Eight bytes a step (one table per byte position): the last page of a clip is checked on every
// scene read, and a byte at a time was most of what reading a clip's length cost.
std::uint32_t OggPageChecksum(std::span<const unsigned char> page) {
    static const auto kTables = [] {
        std::array<std::array<std::uint32_t, 256>, 8> tables{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            tables[0][i] = r;
        }
        for (std::size_t t = 1; t < 8; ++t)
            for (std::size_t i = 0; i < 256; ++i)
                tables[t][i] = (tables[t - 1][i] << 8) ^ tables[0][tables[t - 1][i] >> 24];
        return tables;
    }();
    const auto& t = kTables;
    auto bytes = [&](std::uint32_t crc, const unsigned char* p, std::size_t n) {
        for (; n >= 8; p += 8, n -= 8) {
            const std::uint32_t a = crc ^ BigEndian32(p), b = BigEndian32(p + 4);
            crc = t[7][a >> 24] ^ t[6][(a >> 16) & 0xFF] ^ t[5][(a >> 8) & 0xFF] ^ t[4][a & 0xFF] ^
                  t[3][b >> 24] ^ t[2][(b >> 16) & 0xFF] ^ t[1][(b >> 8) & 0xFF] ^ t[0][b & 0xFF];
        }
        for (; n > 0; ++p, --n)
            crc = (crc << 8) ^ t[0][((crc >> 24) ^ *p) & 0xFF];
        return crc;
    };
    static constexpr unsigned char kZero[4] = {};
    if (page.size() < 26) return bytes(0, page.data(), page.size());
    std::uint32_t crc = bytes(0, page.data(), 22);
    crc = bytes(crc, kZero, 4);
    return bytes(crc, page.data() + 26, page.size() - 26);
}

// A plain Vorbis file is read from its page headers alone: the first page's identification
// header gives the rate and channels, the last page's granule position the frame count. Every
// page must be whole and of the one stream, and the first and last pass their checksum (what
// the library reads of them too). Anything else (a chained or multiplexed stream, a page cut
// short) is left to the library.
bool BasicMediaInfoReader::ReadOggPages(std::span<const unsigned char> bytes, AudioClip& clip) {
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    std::uint32_t serial = 0;
    std::uint64_t granule = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    bool ended = false;
    for (int page = 0; at < size; ++page) {
        if (ended || size - at < 27 || std::memcmp(&bytes[at], "OggS", 4) != 0 ||
            bytes[at + 4] != 0)
            return false;
        const unsigned char flags = bytes[at + 5];
        const std::size_t segments = bytes[at + 26];
        if (size - at - 27 < segments) return false;
        std::size_t body = 0;
        for (std::size_t k = 0; k < segments; ++k)
            body += bytes[at + 27 + k];
        const std::size_t length = 27 + segments + body;
        if (size - at < length) return false;
        const bool last = size - at == length;
        if ((page == 0 || last) &&
            OggPageChecksum({&bytes[at], length}) != LittleEndian32(&bytes[at + 22]))
            return false;
        const std::uint32_t pageSerial = LittleEndian32(&bytes[at + 14]);
        const unsigned char* data = &bytes[at + 27 + segments];
        if (page == 0) {
            // The identification header alone: type 1, "vorbis", version 0, channels, rate.
            if (!(flags & 0x02) || segments != 1 || body != 30 || data[0] != 1 ||
                std::memcmp(data + 1, "vorbis", 6) != 0 || LittleEndian32(data + 7) != 0)
                return false;
            serial = pageSerial;
            channels = data[11];
            rate = LittleEndian32(data + 12);
            if (channels == 0 || rate == 0 || rate > 0x7fffffffu) return false;
        } else if (pageSerial != serial || (flags & 0x02)) {
            return false;
        }
        // Pages where no packet ends carry -1; the others count up.
        const std::uint64_t pageGranule = LittleEndian64(&bytes[at + 6]);
        if (pageGranule != ~std::uint64_t{0}) {
            if (pageGranule < granule) return false;
            granule = pageGranule;
        }
        ended = (flags & 0x04) != 0;
        at += length;
    }
    if (!ended || granule == 0 || granule > 0x7fffffffffffffffu) return false;
    clip.frames = static_cast<std::int64_t>(granule);
    clip.frequency = static_cast<int>(rate);
    clip.channels = channels;
    clip.decoded = true;
    return true;
}

bool BasicMediaInfoReader::ReadSprite(std::span<const unsigned char> bytes, Sprite& sprite) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return false;
    const std::uint32_t width = BigEndian32(&bytes[16]), height = BigEndian32(&bytes[20]);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return false;
    // The chunks must run whole to the end marker: a file cut short (a copy that stopped half
    // way) would otherwise pass here and vanish when drawn. Only their headers are read, and the
    // text of the title.
    const std::uint64_t size = bytes.size();
    std::uint64_t at = 8;
    bool pixels = false;
    std::string title;
    for (;;) {
        if (at + 8 > size) return false;
        const std::uint32_t length = BigEndian32(&bytes[at]);
        if (length > 0x7fffffffu) return false;
        const unsigned char* type = &bytes[at + 4];
        const std::uint64_t dataAt = at + 8;
        at += 12u + length;  // length, type, data, checksum
        if (at > size) return false;
        if (std::memcmp(type, "IDAT", 4) == 0) pixels = true;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        // The picture's title, among the text chunks before its pixels.
        if (!pixels && std::memcmp(type, "iTXt", 4) == 0 && length <= kLongestText)
            if (auto named = PngTitle(bytes.subspan(dataAt, length))) title = std::move(*named);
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

bool BasicMediaInfoReader::ReadClip(std::span<const unsigned char> bytes, AudioClip& clip) {
    if (bytes.size() < 4) return false;
    if (std::memcmp(bytes.data(), "OggS", 4) == 0) return ReadVorbis(bytes, clip);
    if (std::memcmp(bytes.data(), "RIFF", 4) == 0) return ReadWav(bytes, clip);
    return false;
}

bool BasicMediaInfoReader::ReadVorbis(std::span<const unsigned char> bytes, AudioClip& clip) {
    if (ReadOggPages(bytes, clip)) return true;
    // The frame count comes from the granule position of the last page: exact, and read
    // without decoding the stream.
    VorbisMemory vorbis(bytes);
    if (!vorbis.Open()) return false;
    const vorbis_info* info = ov_info(&vorbis.File(), -1);
    const ogg_int64_t total = ov_pcm_total(&vorbis.File(), -1);
    const bool ok = info && info->rate > 0 && info->channels > 0 && total > 0;
    if (ok) {
        clip.frames = total;
        clip.frequency = static_cast<int>(info->rate);
        clip.channels = info->channels;
        clip.decoded = true;
    }
    return ok;
}

bool BasicMediaInfoReader::ReadWav(std::span<const unsigned char> bytes, AudioClip& clip) {
    const WavLayout wav = ReadWavLayout(bytes);
    if (!wav.ok) return false;
    clip.channels = wav.channels;
    clip.frequency = wav.frequency;
    clip.frames =
        static_cast<std::int64_t>(wav.dataSize / static_cast<std::size_t>(wav.blockAlign));
    clip.decoded = clip.frames > 0;
    return clip.decoded;
}

WavLayout ReadWavLayout(std::span<const unsigned char> bytes) {
    WavLayout wav;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return wav;
    bool haveFormat = false;
    for (std::size_t at = 12; bytes.size() - at >= 8;) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t size = LittleEndian32(chunk + 4);
        at += 8;
        const std::size_t left = bytes.size() - at;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || left < 16) return wav;
            const unsigned char* fmt = bytes.data() + at;
            wav.format = LittleEndian16(fmt);
            wav.channels = LittleEndian16(fmt + 2);
            wav.frequency = static_cast<int>(LittleEndian32(fmt + 4));
            wav.blockAlign = LittleEndian16(fmt + 12);
            wav.bitsPerSample = LittleEndian16(fmt + 14);
            // The extensible header names the real format in the first bytes of its GUID.
            if (wav.format == 0xFFFE && size >= 40 && left >= 40)
                wav.format = LittleEndian16(fmt + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || wav.blockAlign <= 0 || wav.frequency <= 0 || wav.channels <= 0)
                return wav;
            // Writers that stream to a pipe leave the size unknown (0xFFFFFFFF): the samples
            // then run to the end of the file.
            wav.dataAt = at;
            wav.dataSize = std::min<std::size_t>(size, left);
            wav.dataSize -= wav.dataSize % static_cast<std::size_t>(wav.blockAlign);
            wav.ok = true;
            return wav;
        }
        const std::uint64_t skip = std::uint64_t{size} + (size & 1u);
        if (skip > left) return wav;
        at += static_cast<std::size_t>(skip);
    }
    return wav;
}

}  // namespace engine
