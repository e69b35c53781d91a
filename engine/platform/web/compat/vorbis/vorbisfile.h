// The few calls of the Ogg Vorbis file library the engine makes to read a clip's length, for the
// browser build, where that library is not at hand. Answered by stb_vorbis (VorbisFile.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

using ogg_int64_t = std::int64_t;

struct vorbis_info {
    int version = 0;
    int channels = 0;
    long rate = 0;
};

struct OggVorbis_File {
    void* stream = nullptr;  // the stb_vorbis decoder
    vorbis_info info;
    unsigned char* bytes = nullptr;  // the stream read whole by ov_open_callbacks, for stb_vorbis
};

// Reading the stream through callbacks, as the engine reads a clip from memory. Only `read_func`
// is used: the stream is read whole.
struct ov_callbacks {
    std::size_t (*read_func)(void* into, std::size_t size, std::size_t count, void* source);
    int (*seek_func)(void* source, ogg_int64_t offset, int whence);
    int (*close_func)(void* source);
    long (*tell_func)(void* source);
};

// As ov_fopen, from the stream the callbacks read.
int ov_open_callbacks(void* source, OggVorbis_File* vf, const char* initial, long ibytes,
                      ov_callbacks callbacks);

// 0 when the file holds a readable Ogg Vorbis stream; its headers are then in `vf`.
int ov_fopen(const char* path, OggVorbis_File* vf);
const vorbis_info* ov_info(OggVorbis_File* vf, int link);
// Frames of the whole stream (the last page's granule position), or a negative number.
ogg_int64_t ov_pcm_total(OggVorbis_File* vf, int link);
int ov_clear(OggVorbis_File* vf);
