#include "engine/platform/web/WebMixer.h"

#include <emscripten/emscripten.h>

#include "engine/audio/SilentMixer.h"
#include "engine/platform/web/WebBridge.h"

namespace engine {
namespace {

WebMixer* pulled = nullptr;  // the mixer the page's audio callback reads; one at a time

}  // namespace

std::unique_ptr<Mixer> WebMixer::Create(const AssetStore& assets) {
    const int frequency = tumbalo_audio_open();
    if (frequency <= 0) return std::make_unique<SilentMixer>();
    std::unique_ptr<WebMixer> mixer(new WebMixer(assets, frequency));
    pulled = mixer.get();
    return mixer;
}

WebMixer::~WebMixer() {
    if (pulled == this) pulled = nullptr;
}

float* WebMixer::Pull(int frames) {
    buffer.resize(static_cast<std::size_t>(frames) * 2);
    mixer.Render(buffer.data(), frames);
    return buffer.data();
}

}  // namespace engine

// Called by the page's output when it wants more, on the page's thread between frames: nothing
// waits.
extern "C" EMSCRIPTEN_KEEPALIVE float* tumbalo_audio_pull(int frames) {
    return engine::pulled && frames > 0 ? engine::pulled->Pull(frames) : nullptr;
}
