// The few calls of the Ogg Vorbis file library the engine makes to read a clip's length and
// decode its sound, for the browser build, where that library is not at hand. Answered by
// stb_vorbis (VorbisFile.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

using ogg_int64_t = std::int64_t;

// A gap in the stream (never returned here: the decoder goes past one by itself).
constexpr long OV_HOLE = -3;

struct vorbis_info {
    int version = 0;
    int channels = 0;
    long rate = 0;
};

struct OggVorbis_File {
    void* stream = nullptr;  // the stb_vorbis decoder
    vorbis_info info;
    unsigned char* bytes = nullptr;  // the stream read whole by ov_open_callbacks, for stb_vorbis
    float* decoded = nullptr;        // what ov_read_float hands out: `room` frames per channel
    float** channels = nullptr;
    int room = 0;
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
// Decodes up to `samples` frames: `*pcm` points at one array of floats per channel, valid until
// the next call. The number of frames, 0 at the stream's end (or where it is damaged).
long ov_read_float(OggVorbis_File* vf, float*** pcm, int samples, int* bitstream);
int ov_clear(OggVorbis_File* vf);
