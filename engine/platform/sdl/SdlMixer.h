#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

class AssetStore;

// The engine's software mixer on SDL's audio device: the device's callback pulls the mixed
// stream. It only renders; the audio service's clock decides when a sound ends.
class SdlMixer final : public Mixer {
public:
    // The device opens on a thread of its own; without one the mixer renders for no one (and
    // says so in the log once).
    static std::unique_ptr<SdlMixer> Create(const AssetStore& assets);
    ~SdlMixer() override;

    void Start(int channel, const MixerStart& start) override {
        TellProblem();
        mixer.Start(channel, start);
    }
    void Stop(int channel) override { mixer.Stop(channel); }
    void SetMute(int channel, bool mute) override { mixer.SetMute(channel, mute); }
    void SetVolume(int channel, float volume) override { mixer.SetVolume(channel, volume); }
    void Release(int channel) override { mixer.Release(channel); }

private:
    static constexpr int kFrequency = 44100;

    SdlMixer(const AssetStore& assets, int frequency);
    void OpenDevice();
    void TellProblem();
    static void Pull(void* self, unsigned char* stream, int length);

    SoftwareMixer mixer;
    std::thread opener;
    // Written by the opener before it ends; read by the destructor after joining it.
    std::uint32_t device = 0;
    bool audioInitialised = false;
    std::mutex problemMutex;
    std::string problem;
};

}  // namespace engine
