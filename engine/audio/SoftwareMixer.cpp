/*
 * Plays decoded clips as voices keyed by channel and sums them into a stereo buffer. Start takes
 * the clip from the cache or decodes it, then sets up the voice under the mutex. Render holds the
 * same mutex while Mix advances each sounding voice. The clip cache is used outside the lock, so
 * calls to Start must not overlap.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

// At least 1, because Start divides by the frequency.
SoftwareMixer::SoftwareMixer(const AssetStore& assets, int frequency)
    : assets(assets), frequency(std::max(1, frequency)) {}

SoftwareMixer::~SoftwareMixer() = default;

std::shared_ptr<const DecodedClip> SoftwareMixer::Decoded(const MixerStart& start) {
    if (!start.clip) return nullptr;
    const std::string& path = start.clip->Path();
    if (auto it = clips.find(path); it != clips.end()) return it->second;
    std::shared_ptr<const DecodedClip> decoded;
    if (const auto bytes = assets.Read(path)) {
        if (auto clip = DecodeClip(bytes->Bytes()))
            decoded = std::make_shared<const DecodedClip>(std::move(*clip));
    }
    if (!decoded)
        Log::Warning(Str("cannot play '", path, "': not a readable Ogg Vorbis or WAV clip"));
    // A null result is stored too, so an unreadable clip is read and reported once per path.
    clips.emplace(path, decoded);
    return decoded;
}

void SoftwareMixer::Start(int channel, const MixerStart& start) {
    // Decoded outside the lock: the device's thread never waits for a decode.
    auto clip = Decoded(start);
    std::lock_guard lock(mutex);
    Voice& v = voices[channel];
    v.clip = std::move(clip);
    v.position = 0.0;
    // A 22050 Hz clip on a 44100 Hz output steps by 0.5, so each clip frame spans two output
    // frames.
    v.step = v.clip ? static_cast<double>(v.clip->frequency) / frequency : 1.0;
    v.volume = std::clamp(start.volume, 0.0f, 1.0f);
    v.mute = start.mute;
    v.loop = start.loop;
    // Mix dereferences the clip unchecked and relies on a voice without one never being marked as
    // sounding.
    v.sounding = v.clip != nullptr;
}

void SoftwareMixer::Stop(int channel) {
    std::lock_guard lock(mutex);
    if (auto it = voices.find(channel); it != voices.end()) it->second.sounding = false;
}

void SoftwareMixer::SetMute(int channel, bool mute) {
    std::lock_guard lock(mutex);
    // This may create a voice that was never started; it is not sounding, so Render passes over
    // it.
    voices[channel].mute = mute;
}

void SoftwareMixer::SetVolume(int channel, float volume) {
    std::lock_guard lock(mutex);
    voices[channel].volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoftwareMixer::Release(int channel) {
    std::lock_guard lock(mutex);
    voices.erase(channel);
}

int SoftwareMixer::SoundingCount() {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(voices.begin(), voices.end(),
                                          [](const auto& v) { return v.second.sounding; }));
}

void SoftwareMixer::Render(float* out, int frames) {
    // Voices add to the buffer, so it has to start at zero.
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(std::max(0, frames)));
    std::lock_guard lock(mutex);
    for (auto& [channel, voice] : voices)
        if (voice.sounding) Mix(voice, out, frames);
    // Clamped after the sum: two voices at 0.8 make 1.6, which becomes 1.0.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoftwareMixer::Mix(Voice& voice, float* out, int frames) {
    const DecodedClip& clip = *voice.clip;
    const std::int64_t length = clip.Frames();
    const int channels = clip.channels;
    const float* samples = clip.samples.data();
    // A muted voice still advances, so unmuting resumes where the sound would have been.
    const float gain = voice.mute ? 0.0f : voice.volume;
    // Linear interpolation between a frame and the next (past the end: silence, or the start
    // of a loop).
    auto at = [&](std::int64_t frame, int c) {
        if (frame >= length) {
            if (!voice.loop) return 0.0f;
            // `i` is below the length here, so `i + 1` is at most the length and one subtraction
            // is enough.
            frame -= length;
        }
        return samples[frame * channels + std::min(c, channels - 1)];
    };
    double position = voice.position;
    for (int f = 0; f < frames; ++f) {
        if (position >= static_cast<double>(length)) {
            if (!voice.loop) {
                voice.sounding = false;
                break;
            }
            // The remainder keeps the fraction, so the loop does not drift: with 100 frames,
            // position 100.5 becomes 0.5.
            position = std::fmod(position, static_cast<double>(length));
        }
        const auto i = static_cast<std::int64_t>(position);
        const auto t = static_cast<float>(position - static_cast<double>(i));
        // At position 2.25, frames of 0.4 and 0.8 blend to 0.5.
        const float left = at(i, 0) + (at(i + 1, 0) - at(i, 0)) * t;
        // Mono feeds both sides; of more than two channels, only the first two are heard.
        const float right = channels == 1 ? left : at(i, 1) + (at(i + 1, 1) - at(i, 1)) * t;
        out[2 * f] += left * gain;
        out[2 * f + 1] += right * gain;
        position += voice.step;
    }
    voice.position = position;
}

}  // namespace engine
