/*
 * Implements a small part of the vorbisfile interface on top of stb_vorbis. Either open call
 * stores a decoder and the stream's channels and rate in the caller's struct, which the two
 * queries then read. ov_clear must follow a successful open to release the decoder and any bytes
 * kept for it.
 */
#include <cstdlib>
#include <cstring>
#include <vector>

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

int ov_open_callbacks(void* source, OggVorbis_File* vf, const char*, long, ov_callbacks callbacks) {
    std::vector<unsigned char> bytes;
    unsigned char chunk[4096];
    for (std::size_t n; (n = callbacks.read_func(chunk, 1, sizeof chunk, source)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // stb_vorbis_open_memory takes an int length, so a longer stream is refused, as is an empty
    // one.
    if (bytes.empty() || bytes.size() > 0x7fffffff) return -1;
    // stb_vorbis reads the bytes in place: they stay with the file until ov_clear.
    auto* kept = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (!kept) return -1;
    std::memcpy(kept, bytes.data(), bytes.size());
    int error = 0;
    stb_vorbis* stream =
        stb_vorbis_open_memory(kept, static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream) {
        // On failure the struct has not been touched, so the copy must be freed here.
        std::free(kept);
        return -1;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    vf->stream = stream;
    vf->bytes = kept;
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
    // The decoder is closed before its bytes are freed, since it reads from them. After ov_fopen
    // the bytes are null and free does nothing; nulling both pointers lets a second call pass
    // without effect.
    if (vf->stream) stb_vorbis_close(static_cast<stb_vorbis*>(vf->stream));
    vf->stream = nullptr;
    std::free(vf->bytes);
    vf->bytes = nullptr;
    return 0;
}
