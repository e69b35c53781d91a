/*
 * Turns WAV bytes into mono samples, shapes them into a clip, and converts between samples and Ogg
 * Vorbis held in memory. The natural path is ParseWav, then FinishClip in place, then EncodeClip,
 * which runs EncodeVorbis and checks the outcome with DecodeVorbis. Samples are floats with full
 * scale at 1. Unusable input is reported by throwing std::runtime_error.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace tumbalo::baker {

namespace {

// Reads little-endian whatever the host's byte order. Each byte is widened before its shift so the
// top one cannot spill into a sign bit. The caller must have checked that the bytes exist.
uint32_t U32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const Bytes& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

// Same serial for every stream: determinism matters more than telling streams apart, and a
// game clip is never chained with another.
constexpr int kOggSerial = 0x54756D62;

}  // namespace

// Walks the chunks until the first `data` chunk, which must come after `fmt `. Other chunks are
// skipped by their size.
Pcm ParseWav(const Bytes& wav) {
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 ||
        std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a WAV file");
    int format = 0, channels = 0, bits = 0;
    Pcm pcm;
    size_t at = 12;
    while (at + 8 <= wav.size()) {
        const uint32_t size = U32(wav, at + 4);
        const size_t body = at + 8;
        if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && body + 16 <= wav.size()) {
            format = U16(wav, body);
            channels = U16(wav, body + 2);
            pcm.rate = int(U32(wav, body + 4));
            bits = U16(wav, body + 14);
            // The extensible format code only announces a longer header; the actual sample format
            // is at byte 24 of it.
            if (format == 0xFFFE && size >= 26) format = U16(wav, body + 24);
        } else if (std::memcmp(wav.data() + at, "data", 4) == 0) {
            if (channels <= 0) throw std::runtime_error("WAV data before its format");
            // A streamed file may declare far more data than it has, so the end is capped at the
            // end of the buffer.
            const size_t end = std::min<size_t>(wav.size(), body + size);
            const int bytesPerSample = bits / 8;
            if (!((format == 1 && bits == 16) || (format == 3 && bits == 32)))
                throw std::runtime_error("WAV sample format not supported");
            // Only 2 or 4 bytes per sample get this far, so the divisor is not zero. A partial
            // frame at the end is dropped.
            const size_t frames = (end - body) / (size_t(bytesPerSample) * channels);
            pcm.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const size_t p = body + (f * channels + c) * bytesPerSample;
                    if (format == 1) {
                        // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5. Averaging
                        // the channels then keeps the mix in range: 0.5 and 0 give 0.25.
                        sum += float(int16_t(U16(wav, p))) / 32768.0f;
                    } else {
                        float v;
                        std::memcpy(&v, wav.data() + p, 4);
                        sum += v;
                    }
                }
                pcm.samples[f] = sum / float(channels);
            }
            return pcm;
        }
        if (size > wav.size()) break;
        // RIFF chunks are padded to an even length, so one of 3 bytes takes up 4.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("WAV has no data");
}

// The order matters: the cut comes before the fades so they act on the final ends, and the gain
// comes after them because a fade may lower the peak. An empty or all-zero clip throws.
void FinishClip(Pcm& pcm, const Finish& finish) {
    auto& s = pcm.samples;
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    if (peak <= 0) throw std::runtime_error("clip is silent");
    // Relative to the peak, so quiet and loud recordings are trimmed alike.
    const float threshold = peak * float(finish.threshold);
    size_t first = 0, last = s.size();
    while (first < s.size() && std::fabs(s[first]) < threshold)
        ++first;
    while (last > first && std::fabs(s[last - 1]) < threshold)
        --last;
    // Keep a few milliseconds before the first loud sample, where its onset rises.
    const size_t back = size_t(0.005 * pcm.rate);
    first = first > back ? first - back : 0;
    // A copy, because `s` is rebuilt from scratch below.
    std::vector<float> body(s.begin() + long(first), s.begin() + long(last));
    if (finish.maxSeconds > 0)
        body.resize(std::min(body.size(), size_t(finish.maxSeconds * pcm.rate)));

    // Each fade is capped at the clip's length, and on very short clips the two overlap and
    // multiply. The outermost samples become exactly 0, so the clip meets the added silence
    // without a click.
    const size_t fadeIn = std::min(body.size(), size_t(finish.fadeInSeconds * pcm.rate));
    const size_t fadeOut = std::min(body.size(), size_t(finish.fadeOutSeconds * pcm.rate));
    for (size_t i = 0; i < fadeIn; ++i)
        body[i] *= float(i) / float(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        body[body.size() - 1 - i] *= float(i) / float(fadeOut);

    float newPeak = 0;
    for (float v : body)
        newPeak = std::max(newPeak, std::fabs(v));
    // 10^(-1/20) is about 0.891, the level of -1 dBFS. The fades can silence a one-sample clip
    // entirely, and the test then avoids dividing by zero.
    const float gain = newPeak > 0 ? std::pow(10.0f, -1.0f / 20.0f) / newPeak : 1.0f;
    for (float& v : body)
        v *= gain;

    s.assign(size_t(finish.leadSeconds * pcm.rate), 0.0f);
    s.insert(s.end(), body.begin(), body.end());
    s.insert(s.end(), size_t(finish.tailSeconds * pcm.rate), 0.0f);
}

// Feeds the samples to libvorbis in chunks and collects the Ogg pages as they fill. The library
// structures build on one another, so they are set up in order and cleared in reverse.
Bytes EncodeVorbis(const Pcm& pcm, float quality) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, pcm.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("Vorbis encoder refused the sample rate");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kOggSerial);

    Bytes out;
    // A page points into memory owned by the stream, so its bytes are copied before the next call.
    auto emit = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing closes the header pages, since Vorbis wants audio to start on a fresh page.
    while (ogg_stream_flush(&os, &page) != 0)
        emit(page);

    const size_t chunk = 1024;
    size_t at = 0;
    bool eos = false;
    while (!eos) {
        // 2500 samples go in as 1024, 1024 and 452; the next pass gets 0, which tells the encoder
        // that the input is over and lets it release its last blocks.
        const size_t n = std::min(chunk, pcm.samples.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            std::memcpy(buffer[0], pcm.samples.data() + at, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    emit(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // Ends the loop even when the last page has not come out yet; the flush below writes
        // whatever is left.
        if (n == 0) eos = true;
    }
    while (ogg_stream_flush(&os, &page) != 0)
        emit(page);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// Takes its own copy because it scales the samples. Each retry encodes those scaled samples, not
// the decoded ones, so coding loss does not build up.
Bytes EncodeClip(Pcm pcm) {
    Bytes ogg = EncodeVorbis(pcm);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Pcm back = DecodeVorbis(ogg);
        float peak = 0;
        for (float v : back.samples)
            peak = std::max(peak, std::fabs(v));
        if (peak <= 0.97f) break;
        // Aims below the 0.97 limit to leave a margin: a decoded peak of 1.05 gives a gain of
        // about 0.886. The result of a fourth retry is returned without another decode.
        const float gain = 0.93f / peak;
        for (float& v : pcm.samples)
            v *= gain;
        ogg = EncodeVorbis(pcm);
    }
    return ogg;
}

namespace {

// A read position over bytes it does not own, which must outlive it. `at` stays between 0 and the
// size, which the subtraction in MemRead relies on.
struct MemoryFile {
    const Bytes* bytes;
    size_t at = 0;
};

// Follows fread: it returns whole items, and 0 at the end of the data.
size_t MemRead(void* ptr, size_t size, size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    const size_t want = size * count;
    const size_t n = std::min(want, f->bytes->size() - f->at);
    std::memcpy(ptr, f->bytes->data() + f->at, n);
    f->at += n;
    return size ? n / size : 0;
}

// A target outside the buffer returns -1 and leaves the position alone; the end itself is allowed.
int MemSeek(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    const long long base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? (long long)f->at
                                                : (long long)f->bytes->size();
    const long long to = base + offset;
    if (to < 0 || to > (long long)f->bytes->size()) return -1;
    f->at = size_t(to);
    return 0;
}

long MemTell(void* source) {
    return long(static_cast<MemoryFile*>(source)->at);
}

}  // namespace

Pcm DecodeVorbis(const Bytes& ogg) {
    MemoryFile file{&ogg};
    OggVorbis_File vf;
    // There is no close callback because `file` owns nothing.
    ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("not an Ogg Vorbis stream");
    Pcm pcm;
    pcm.rate = int(ov_info(&vf, -1)->rate);
    const int channels = ov_info(&vf, -1)->channels;
    for (;;) {
        float** data;
        int section;
        const long n = ov_read_float(&vf, &data, 4096, &section);
        // 0 means the end and a negative value an error; both stop the loop and keep the samples
        // read so far.
        if (n <= 0) break;
        // `n` counts samples per channel, and each channel has its own array, unlike the
        // interleaved data in ParseWav.
        for (long i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += data[c][i];
            pcm.samples.push_back(sum / float(channels));
        }
    }
    ov_clear(&vf);
    return pcm;
}

}  // namespace tumbalo::baker
