#pragma once

#include <map>

#include "engine/audio/Mixer.h"

namespace engine {

class AssetStore;

// Plays the audio service's channels with Web Audio: one gain node per channel, each clip
// decoded once per file by the browser. It only renders; the service's clock decides when a
// sound ends, and a clip still decoding when it is started joins in where it would be by then.
class WebMixer final : public Mixer {
public:
    void Start(int channel, const MixerStart& start) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    void SetVolume(int channel, float volume) override;
    void Release(int channel) override;

private:
    struct Channel {
        float volume = 1.0f;
        bool mute = false;
    };
    void ApplyGain(int channel);
    std::map<int, Channel> channels;
};

}  // namespace engine
