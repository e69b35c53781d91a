#pragma once

#include <map>
#include <string>

#include "engine/audio/Mixer.h"

namespace engine {

// The mixer of tests and headless runs: renders nothing, but keeps what each channel would be
// sounding, so a test can see that mute and volume reached the device.
class SilentMixer final : public Mixer {
public:
    struct Channel {
        std::string clip;  // asset path of the clip last started
        float volume = 1.0f;
        bool mute = false;
        bool loop = false;
        bool sounding = false;  // started and not stopped since
    };

    void Start(int channel, const MixerStart& start) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    void SetVolume(int channel, float volume) override;
    void Release(int channel) override;

    // Nothing when the channel was never started or has been released.
    const Channel* Find(int channel) const;

private:
    std::map<int, Channel> channels;
};

}  // namespace engine
