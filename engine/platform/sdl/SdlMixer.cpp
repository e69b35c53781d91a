#include "engine/platform/sdl/SdlMixer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

std::unique_ptr<SdlMixer> SdlMixer::Create(const AssetStore& assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Str("no sound: ", SDL_GetError()));
        return nullptr;
    }
    // SDL converts to whatever the device takes, so the mixer always makes this stream.
    constexpr int kFrequency = 44100;
    std::unique_ptr<SdlMixer> mixer(new SdlMixer(assets, kFrequency));
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlMixer::Pull;
    want.userdata = mixer.get();
    mixer->device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (mixer->device == 0) {
        Log::Warning(Str("no sound device: ", SDL_GetError()));
        return nullptr;  // the destructor closes the audio subsystem
    }
    SDL_PauseAudioDevice(mixer->device, 0);
    return mixer;
}

SdlMixer::SdlMixer(const AssetStore& assets, int frequency) : mixer(assets, frequency) {}

SdlMixer::~SdlMixer() {
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Pull(void* self, unsigned char* stream, int length) {
    static_cast<SdlMixer*>(self)->mixer.Render(reinterpret_cast<float*>(stream),
                                               length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
