#pragma once

// Ogg Vorbis read from bytes in memory (a pack entry or a file read whole), for the clip's frame
// count and its decoding. Only the .cpp files that read Vorbis include this.

#include <cstdint>
#include <cstring>
#include <span>

#include <vorbis/vorbisfile.h>

namespace engine {

class VorbisMemory {
public:
    explicit VorbisMemory(std::span<const unsigned char> bytes) : bytes(bytes) {}
    VorbisMemory(const VorbisMemory&) = delete;
    VorbisMemory& operator=(const VorbisMemory&) = delete;
    ~VorbisMemory() {
        if (open) ov_clear(&file);
    }

    // False when the bytes are not an Ogg Vorbis stream. Seekable, the library reads the last
    // page (the exact length) and refuses a cut stream; as a stream it reads from the start only.
    bool Open(bool seekable = true) {
        static const ov_callbacks kSeekable = {&ReadBytes, &SeekBytes, nullptr, &TellBytes};
        static const ov_callbacks kStream = {&ReadBytes, nullptr, nullptr, nullptr};
        open = ov_open_callbacks(this, &file, nullptr, 0, seekable ? kSeekable : kStream) == 0;
        return open;
    }
    OggVorbis_File& File() { return file; }

private:
    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* self) {
        auto& m = *static_cast<VorbisMemory*>(self);
        if (size == 0) return 0;
        const std::size_t left = m.bytes.size() - m.at;
        const std::size_t n = std::min(count, left / size);
        std::memcpy(into, m.bytes.data() + m.at, n * size);
        m.at += n * size;
        return n;
    }
    static int SeekBytes(void* self, ogg_int64_t offset, int whence) {
        auto& m = *static_cast<VorbisMemory*>(self);
        const auto size = static_cast<ogg_int64_t>(m.bytes.size());
        ogg_int64_t to = whence == SEEK_SET   ? offset
                         : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m.at) + offset
                                              : size + offset;
        if (to < 0 || to > size) return -1;
        m.at = static_cast<std::size_t>(to);
        return 0;
    }
    static long TellBytes(void* self) {
        return static_cast<long>(static_cast<VorbisMemory*>(self)->at);
    }

    std::span<const unsigned char> bytes;
    std::size_t at = 0;
    OggVorbis_File file{};
    bool open = false;
};

}  // namespace engine
