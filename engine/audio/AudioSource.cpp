/*
 * Checks what a caller asks of a source, then hands the work to the world's AudioService, which
 * shares the source's private playback fields. Play obtains the service with GetService; the other
 * calls use FindService and skip their step when it returns null. Whether the source plays, and
 * how far in it is, is worked out on demand from the unscaled clock, so nothing here runs per
 * frame.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void AudioSource::SetClip(Ref<AudioClip> value) {
    // Setting the clip it already holds returns here, so a sound in progress is not cut off.
    if (value == clip) return;
    clip = value;
    if (auto* service = GetWorld().FindService<AudioService>())
        service->Stop(*this, StopReason::Replaced);
}

void AudioSource::SetMute(bool value) {
    if (value == mute) return;
    mute = value;
    if (auto* service = GetWorld().FindService<AudioService>()) service->MuteChanged(*this);
}

void AudioSource::SetVolume(float value) {
    // NaN is caught first because std::clamp would pass it through, and it would never compare
    // equal to the stored volume below.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (value == volume) return;
    volume = value;
    if (auto* service = GetWorld().FindService<AudioService>()) service->VolumeChanged(*this);
}

void AudioSource::Play() {
    // The object may be active while this source's own enable has not come yet (an earlier
    // component's Awake plays it): that counts as enabled.
    if (IsDestroyed() || !Enabled() || !GetSceneObject().GetScene() ||
        !GetSceneObject().ActiveInHierarchy())
        return;
    AudioClip* c = clip.Get();
    if (!c) return;
    // The positive length required here also keeps the fmod in PlaybackTime from dividing by zero.
    if (!c->decoded || c->Length() <= 0.0) {
        Log::Warning(Str("AudioSource '", GetSceneObject().Path(), "': '", c->Path(),
                         "' is not a readable sound, so nothing plays"));
        return;
    }
    // Data may hold any number here; the mixer gets 0..1.
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    GetWorld().GetService<AudioService>().Play(*this, *c);
}

void AudioSource::Stop() {
    if (auto* service = GetWorld().FindService<AudioService>())
        service->Stop(*this, StopReason::Stopped);
}

bool AudioSource::IsPlaying() const {
    // `playing` can stay set after the clip's time is up, until the service records the end, so
    // RunOut is asked as well.
    if (!playing) return false;
    const auto* service = GetWorld().FindService<AudioService>();
    return service && !service->RunOut(*this);
}

float AudioSource::PlaybackTime() const {
    if (!IsPlaying()) return 0.0f;
    const double elapsed = GetWorld().GetTime().unscaledTime - startedAt;
    const double length = playing->Length();
    // A 2 s loop started 5 s ago gives 1.0.
    return static_cast<float>(playingLoop ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (auto* service = GetWorld().FindService<AudioService>())
        service->Stop(*this, IsBeingDestroyed() ? StopReason::Destroyed : StopReason::Disabled);
}

void AudioSource::OnDestroy() {
    if (auto* service = GetWorld().FindService<AudioService>()) service->Release(*this);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    // Fields bind to the members directly and bypass the setters, which is why Play clamps the
    // volume again; properties go through the setters.
    t.Field("clip", &AudioSource::clip)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Property("time", &AudioSource::PlaybackTime)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
