#include "engine/platform/sdl/SdlMixer.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

std::unique_ptr<SdlMixer> SdlMixer::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("no sound: ", SDL_GetError()));
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(Str("no sound device: ", Mix_GetError()));
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer());
    mixer->allocated = Mix_AllocateChannels(16);
    for (int i = mixer->allocated - 1; i >= 0; --i)
        mixer->freeMixChannels.push_back(i);
    return mixer;
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixer::MixChannel(int channel) {
    Channel& c = channels[channel];
    if (c.mix >= 0) return c.mix;
    if (freeMixChannels.empty()) {
        const int grown = Mix_AllocateChannels(allocated * 2);
        for (int i = grown - 1; i >= allocated; --i)
            freeMixChannels.push_back(i);
        allocated = grown;
    }
    c.mix = freeMixChannels.back();
    freeMixChannels.pop_back();
    return c.mix;
}

void SdlMixer::ApplyVolume(int channel) {
    const Channel& c = channels[channel];
    if (c.mix >= 0)
        Mix_Volume(
            c.mix,
            c.mute ? 0 : static_cast<int>(std::clamp(c.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlMixer::Start(int channel, const MixerStart& start) {
    const std::string file = start.file.string();
    auto it = chunks.find(file);
    if (it == chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) Log::Warning(Str("cannot play '", file, "': ", Mix_GetError()));
        it = chunks.emplace(file, chunk).first;
    }
    const int mix = MixChannel(channel);
    Channel& c = channels[channel];
    c.volume = start.volume;
    c.mute = start.mute;
    Mix_HaltChannel(mix);
    if (!it->second) return;
    ApplyVolume(channel);
    Mix_PlayChannel(mix, it->second, start.loop ? -1 : 0);
}

void SdlMixer::Stop(int channel) {
    auto it = channels.find(channel);
    if (it != channels.end() && it->second.mix >= 0) Mix_HaltChannel(it->second.mix);
}

void SdlMixer::SetMute(int channel, bool mute) {
    channels[channel].mute = mute;
    ApplyVolume(channel);
}

void SdlMixer::SetVolume(int channel, float volume) {
    channels[channel].volume = volume;
    ApplyVolume(channel);
}

void SdlMixer::Release(int channel) {
    auto it = channels.find(channel);
    if (it == channels.end()) return;
    if (it->second.mix >= 0) {
        Mix_HaltChannel(it->second.mix);
        freeMixChannels.push_back(it->second.mix);
    }
    channels.erase(it);
}

}  // namespace engine
