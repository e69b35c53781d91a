#pragma once

#include <string>
#include <vector>

#include "Raster.h"

namespace tumbalo::baker {

// Mono samples in -1..1.
struct Pcm {
    int rate = 22050;
    std::vector<float> samples;
    double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Reads 16-bit or float WAV, mixing channels down to mono. Tolerates the streaming header
// espeak-ng writes to a pipe (sizes of 0x7fffffff). Throws std::runtime_error otherwise.
Pcm ParseWav(const Bytes& wav);

// The shape every baked clip gets: silence trimmed at both ends (below `threshold` of the peak),
// short fades at the cut, the peak normalised to -1 dBFS, then `leadSeconds` of silence before
// and `tailSeconds` after.
struct Finish {
    double threshold = 0.02;
    double leadSeconds = 0.02;
    double tailSeconds = 0.08;
    double fadeInSeconds = 0.004;
    double fadeOutSeconds = 0.01;
    double maxSeconds = 0;  // 0: no limit; longer clips are cut and faded
};
void FinishClip(Pcm& pcm, const Finish& finish);

// Ogg Vorbis at the given quality, with a fixed stream serial number so the same samples always
// give the same bytes.
Bytes EncodeVorbis(const Pcm& pcm, float quality = 0.3f);

// Encodes a finished clip so that it never clips when played: lossy coding lets sharp sounds
// (an "s") overshoot their peak, so a clip whose decoded peak would pass full scale is encoded
// again a little quieter.
Bytes EncodeClip(Pcm pcm);

// Decodes Ogg Vorbis (for checks and tests). Throws std::runtime_error when it is not one.
Pcm DecodeVorbis(const Bytes& ogg);

}  // namespace tumbalo::baker
