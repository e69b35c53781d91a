#include "engine/platform/web/WebMixer.h"

#include <algorithm>

#include "engine/platform/web/WebBridge.h"

namespace engine {

void WebMixer::ApplyGain(int channel) {
    const Channel& c = channels[channel];
    tumbalo_audio_gain(channel, c.mute ? 0.0f : std::clamp(c.volume, 0.0f, 1.0f));
}

void WebMixer::Start(int channel, const MixerStart& start) {
    Channel& c = channels[channel];
    c.volume = start.volume;
    c.mute = start.mute;
    tumbalo_audio_start(channel, start.file.c_str(), std::clamp(c.volume, 0.0f, 1.0f),
                        c.mute ? 1 : 0, start.loop ? 1 : 0);
}

void WebMixer::Stop(int channel) {
    tumbalo_audio_stop(channel);
}

void WebMixer::SetMute(int channel, bool mute) {
    channels[channel].mute = mute;
    ApplyGain(channel);
}

void WebMixer::SetVolume(int channel, float volume) {
    channels[channel].volume = volume;
    ApplyGain(channel);
}

void WebMixer::Release(int channel) {
    channels.erase(channel);
    tumbalo_audio_release(channel);
}

}  // namespace engine
