// The few calls of the Ogg Vorbis file library the engine makes to read a clip's length, for the
// browser build, where that library is not at hand. Answered by stb_vorbis (VorbisFile.cpp).
#pragma once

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
};

// 0 when the file holds a readable Ogg Vorbis stream; its headers are then in `vf`.
int ov_fopen(const char* path, OggVorbis_File* vf);
const vorbis_info* ov_info(OggVorbis_File* vf, int link);
// Frames of the whole stream (the last page's granule position), or a negative number.
ogg_int64_t ov_pcm_total(OggVorbis_File* vf, int link);
int ov_clear(OggVorbis_File* vf);
