#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

struct Mix_Chunk;

namespace engine {

// Plays the audio service's channels on the sound device: one mixing channel per audio source,
// clips decoded once per file. It only renders; the service's clock decides when a sound ends.
class SdlMixer final : public Mixer {
public:
    // Nothing (and a log line) when there is no sound device.
    static std::unique_ptr<SdlMixer> Create();
    ~SdlMixer() override;

    void Start(int channel, const MixerStart& start) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    void SetVolume(int channel, float volume) override;
    void Release(int channel) override;

private:
    SdlMixer() = default;
    int MixChannel(int channel);
    void ApplyVolume(int channel);

    struct Channel {
        int mix = -1;
        float volume = 1.0f;
        bool mute = false;
    };
    std::map<int, Channel> channels;
    std::vector<int> freeMixChannels;
    int allocated = 0;
    std::map<std::string, Mix_Chunk*> chunks;
};

}  // namespace engine
