#pragma once

// What every baked picture and clip must be, checked the same way on small and shipped packs.

#include <algorithm>
#include <cmath>
#include <string>

#include "Audio.h"
#include "Raster.h"

namespace tumbalo::baker::testing {

// Empty when the picture has a transparent border and visible content, else what is wrong.
inline std::string PictureProblem(const Image& img) {
    int border = 0, opaque = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const bool edge = x < 3 || y < 3 || x >= img.width - 3 || y >= img.height - 3;
            if (edge && img.Alpha(x, y) != 0) ++border;
            if (img.Alpha(x, y) > 200) ++opaque;
        }
    if (border > 0) return "the background is not transparent";
    if (opaque < img.width * img.height / 20) return "too little of the picture is visible";
    return {};
}

// Empty when the clip lasts 0.2 to 6 s, is audible, and sounds within 50 ms of its start.
inline std::string ClipProblem(const Pcm& pcm) {
    if (pcm.Seconds() < 0.2 || pcm.Seconds() > 6.0)
        return "lasts " + std::to_string(pcm.Seconds()) + " s";
    float peak = 0;
    double energy = 0;
    for (float v : pcm.samples)
        peak = std::max(peak, std::fabs(v)), energy += double(v) * v;
    if (peak < 0.5f || peak > 1.0f)
        return "peaks at " + std::to_string(peak) + ", not near -1 dBFS";
    if (std::sqrt(energy / double(pcm.samples.size())) < 0.02) return "is nearly silent";
    size_t first = 0;
    while (first < pcm.samples.size() && std::fabs(pcm.samples[first]) < 0.05f * peak)
        ++first;
    if (double(first) / pcm.rate > 0.05)
        return "starts with " + std::to_string(double(first) / pcm.rate) + " s of silence";
    return {};
}

}  // namespace tumbalo::baker::testing
