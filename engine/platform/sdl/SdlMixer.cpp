#include "engine/platform/sdl/SdlMixer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

std::unique_ptr<SdlMixer> SdlMixer::Create(const AssetStore& assets) {
    std::unique_ptr<SdlMixer> mixer(new SdlMixer(assets, kFrequency));
    // Finding a sound device can take a tenth of a second (a sound server that does not
    // answer, backends tried in turn); the first frame does not wait for it. What plays before
    // the device is open starts sounding when it opens.
    mixer->opener = std::thread([m = mixer.get()] { m->OpenDevice(); });
    return mixer;
}

SdlMixer::SdlMixer(const AssetStore& assets, int frequency) : mixer(assets, frequency) {}

SdlMixer::~SdlMixer() {
    if (opener.joinable()) opener.join();
    if (device != 0) SDL_CloseAudioDevice(device);
    if (audioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::OpenDevice() {
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = Str("no sound: ", SDL_GetError());
    } else {
        audioInitialised = true;
        // SDL converts to whatever the device takes, so the mixer always makes this stream.
        SDL_AudioSpec want{};
        want.freq = kFrequency;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlMixer::Pull;
        want.userdata = this;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0)
            why = Str("no sound device: ", SDL_GetError());
        else
            SDL_PauseAudioDevice(device, 0);
    }
    {
        std::lock_guard lock(problemMutex);
        problem = std::move(why);
    }
    // SDL frees what it keeps per thread only for threads it made.
    SDL_TLSCleanup();
}

void SdlMixer::TellProblem() {
    // The log belongs to the main thread: what the opener found is said from here, once.
    std::lock_guard lock(problemMutex);
    if (problem.empty()) return;
    Log::Warning(problem);
    problem.clear();
}

void SdlMixer::Pull(void* self, unsigned char* stream, int length) {
    static_cast<SdlMixer*>(self)->mixer.Render(reinterpret_cast<float*>(stream),
                                               length / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
