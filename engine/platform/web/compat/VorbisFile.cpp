#include <vorbis/vorbisfile.h>

// Only the stream's headers and length are read here, never samples (see the header).
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>

int ov_fopen(const char* path, OggVorbis_File* vf) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(path, &error, nullptr);
    if (!stream) return -1;
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    vf->stream = stream;
    vf->info.channels = info.channels;
    vf->info.rate = static_cast<long>(info.sample_rate);
    return 0;
}

const vorbis_info* ov_info(OggVorbis_File* vf, int) {
    return vf->stream ? &vf->info : nullptr;
}

ogg_int64_t ov_pcm_total(OggVorbis_File* vf, int) {
    if (!vf->stream) return -1;
    return stb_vorbis_stream_length_in_samples(static_cast<stb_vorbis*>(vf->stream));
}

int ov_clear(OggVorbis_File* vf) {
    if (vf->stream) stb_vorbis_close(static_cast<stb_vorbis*>(vf->stream));
    vf->stream = nullptr;
    return 0;
}
