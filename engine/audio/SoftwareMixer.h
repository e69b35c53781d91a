#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/audio/Mixer.h"

namespace engine {

class AssetStore;
struct DecodedClip;

// The engine's own mixer: one voice per channel, each clip decoded once per asset path and
// resampled to the output rate as it plays, all voices summed into a stereo stream of floats.
// A device's thread pulls the stream with Render; every other call comes from the main thread.
// Like every mixer it only renders: a voice that reaches its clip's end falls silent, and the
// audio service's clock says when the source stops.
class SoftwareMixer final : public Mixer {
public:
    SoftwareMixer(const AssetStore& assets, int frequency);
    ~SoftwareMixer() override;

    void Start(int channel, const MixerStart& start) override;
    void Stop(int channel) override;
    void SetMute(int channel, bool mute) override;
    void SetVolume(int channel, float volume) override;
    void Release(int channel) override;

    // Writes `frames` stereo frames (left, right) in -1..1 to `out`.
    void Render(float* out, int frames);
    int Frequency() const { return frequency; }
    // Voices still sounding (started, not stopped and not run out).
    int SoundingCount();

private:
    struct Voice {
        std::shared_ptr<const DecodedClip> clip;
        double position = 0.0;  // in the clip's frames
        double step = 1.0;      // clip frames per output frame
        float volume = 1.0f;
        bool mute = false;
        bool loop = false;
        bool sounding = false;
    };
    std::shared_ptr<const DecodedClip> Decoded(const MixerStart& start);
    static void Mix(Voice& voice, float* out, int frames);

    const AssetStore& assets;
    const int frequency;
    // Decoded clips by asset path (an unreadable one is kept as nothing); main thread only.
    std::unordered_map<std::string, std::shared_ptr<const DecodedClip>> clips;
    std::mutex mutex;  // guards the voices against the device's thread
    std::map<int, Voice> voices;
};

}  // namespace engine
