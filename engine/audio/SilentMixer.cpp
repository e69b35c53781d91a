/*
 * Keeps, by channel number, the state that the mixer calls leave behind. Start creates or
 * overwrites an entry, Stop and the setters change only an entry that exists, and Release removes
 * it.
 */
#include "engine/audio/SilentMixer.h"

#include "engine/assets/AudioClip.h"

namespace engine {

void SilentMixer::Start(int channel, const MixerStart& start) {
    Channel& c = channels[channel];
    c.clip = start.clip ? start.clip->Path() : std::string();
    c.volume = start.volume;
    c.mute = start.mute;
    c.loop = start.loop;
    c.sounding = true;
}

void SilentMixer::Stop(int channel) {
    if (auto it = channels.find(channel); it != channels.end()) it->second.sounding = false;
}

void SilentMixer::SetMute(int channel, bool mute) {
    if (auto it = channels.find(channel); it != channels.end()) it->second.mute = mute;
}

void SilentMixer::SetVolume(int channel, float volume) {
    if (auto it = channels.find(channel); it != channels.end()) it->second.volume = volume;
}

void SilentMixer::Release(int channel) {
    channels.erase(channel);
}

// The pointer leads into the map, so it holds until that channel is released; starting other
// channels does not move it.
const SilentMixer::Channel* SilentMixer::Find(int channel) const {
    auto it = channels.find(channel);
    return it == channels.end() ? nullptr : &it->second;
}

}  // namespace engine
