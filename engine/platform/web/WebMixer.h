#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

class AssetStore;

// The engine's software mixer on the page's Web Audio output: the output asks for the mixed
// stream from the program's memory (tumbalo_audio_pull), as SDL's device does on the desktop, so
// both mix alike and the audio service's clock alone decides when a sound ends. The page's
// output (WebBridge.js) plays it on the audio thread a little ahead, so a stall of the page's
// thread does not cut the sound. Without Web Audio there is no mixer (the silent one stands in).
class WebMixer final : public Mixer {
public:
    static std::unique_ptr<Mixer> Create(const AssetStore& assets);
    ~WebMixer() override;

    void Start(int channel, const MixerStart& start) override { mixer.Start(channel, start); }
    void Stop(int channel) override { mixer.Stop(channel); }
    void SetMute(int channel, bool mute) override { mixer.SetMute(channel, mute); }
    void SetVolume(int channel, float volume) override { mixer.SetVolume(channel, volume); }
    void Release(int channel) override { mixer.Release(channel); }

    // `frames` stereo frames mixed into a buffer the page reads (left, right interleaved).
    float* Pull(int frames);

private:
    WebMixer(const AssetStore& assets, int frequency) : mixer(assets, frequency) {}

    SoftwareMixer mixer;
    std::vector<float> buffer;
};

}  // namespace engine
