#pragma once

#include <cstdint>

#include "engine/scene/Asset.h"

namespace engine {

// A sound: an OGG or WAV file under the assets folder. Its exact length (from the frame count)
// decides how long a source plays it, whether or not a device renders the sound.
class AudioClip final : public Asset {
public:
    static constexpr AssetKind kAssetKind = AssetKind::AudioClip;
    AssetKind Kind() const override { return AssetKind::AudioClip; }

    double Length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }

    std::int64_t frames = 0;
    int frequency = 0;
    int channels = 0;
    bool decoded = false;  // false: not a readable sound (no frames could be counted)
};

}  // namespace engine
