#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

class AssetStore;

// The engine's software mixer on SDL's audio device: the device's callback pulls the mixed
// stream. It only renders; the audio service's clock decides when a sound ends.
class SdlMixer final : public Mixer {
public:
    // Nothing (and a log line) when there is no sound device.
    static std::unique_ptr<SdlMixer> Create(const AssetStore& assets);
    ~SdlMixer() override;

    void Start(int channel, const MixerStart& start) override { mixer.Start(channel, start); }
    void Stop(int channel) override { mixer.Stop(channel); }
    void SetMute(int channel, bool mute) override { mixer.SetMute(channel, mute); }
    void SetVolume(int channel, float volume) override { mixer.SetVolume(channel, volume); }
    void Release(int channel) override { mixer.Release(channel); }

private:
    SdlMixer(const AssetStore& assets, int frequency);
    static void Pull(void* self, unsigned char* stream, int length);

    SoftwareMixer mixer;
    std::uint32_t device = 0;
};

}  // namespace engine
