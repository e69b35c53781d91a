#pragma once

#include <filesystem>

namespace engine {

class AudioClip;

// What a channel starts playing.
struct MixerStart {
    const AudioClip* clip = nullptr;  // its asset path is where a backend reads the sound
    std::filesystem::path file;       // the clip's own file, when a folder holds it (not a pack)
    float volume = 1.0f;              // 0..1
    bool mute = false;
    bool loop = false;
};

// The sound device as the audio service drives it: one channel per audio source, numbered by
// the service. A mixer only renders. It never reports whether a channel is still sounding:
// the service's clock decides that from the clip's length and stops the channel itself, so
// every backend (and the silent one) agrees on when a sound ends.
class Mixer {
public:
    virtual ~Mixer() = default;
    // Starts the clip from its beginning on `channel`, replacing what the channel played.
    virtual void Start(int channel, const MixerStart& start) = 0;
    // Silences the channel; harmless when it is not sounding.
    virtual void Stop(int channel) = 0;
    virtual void SetMute(int channel, bool mute) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // The channel's source is gone: its number is never used again.
    virtual void Release(int channel) = 0;
};

}  // namespace engine
