/*
 * Keeps the list of sources that are sounding and decides by the clock when their clips end, while
 * the mixer makes the sound. Play adds a source to the list; Stop, a new Play and the check in
 * each frame's input step take it out through Finish, which also records the stop. A clip whose
 * time is up is recorded as ended, whatever reason the caller gave. Append passes each change to
 * the listeners and keeps the latest ones up to recordLimit.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentMixer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The same tolerance frame tasks use for their waits: a wait of a clip's length and the clip
// end in the same frame, whatever rounding the step has.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

const char* ToString(StopReason reason) {
    switch (reason) {
        case StopReason::None:
            return "";
        case StopReason::Ended:
            return "ended";
        case StopReason::Stopped:
            return "stopped";
        case StopReason::Replaced:
            return "replaced";
        case StopReason::Disabled:
            return "disabled";
        case StopReason::Destroyed:
            return "destroyed";
    }
    return "";
}

// Gives lines such as "frame 120 t=2.000 Door started open.ogg"; a stop adds its reason, as in
// "(ended)".
std::string ToString(const PlaybackEntry& entry) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", entry.time);
    std::string text = "frame " + std::to_string(entry.frame) + " t=" + time + " " + entry.source;
    if (entry.change == PlaybackChange::Started) return text + " started " + entry.clip;
    return text + " stopped " + entry.clip + " (" + ToString(entry.reason) + ")";
}

// Starting with a SilentMixer means that `mixer` is never null, so the other methods use it
// unchecked.
AudioService::AudioService(World& world) : world(world), mixer(std::make_unique<SilentMixer>()) {
    // The input step is the first one after the clocks advance.
    hook = world.AddPhaseHook(FramePhase::Input, [this] { StopRunOut(); });
    // A live run keeps stepping frames while something sounds, so a clip ends on time.
    world.AddWorkProbe([this] { return !playing.empty(); });
}

AudioService::~AudioService() {
    world.RemovePhaseHook(hook);
}

// The old mixer is silenced before it goes. The sources stay listed and still end by the clock.
void AudioService::SetMixer(std::unique_ptr<Mixer> value) {
    if (!value) return;
    for (const auto& ref : playing)
        if (AudioSource* s = ref.Get()) mixer->Stop(s->channel);
    mixer = std::move(value);
}

void AudioService::SetRecordLimit(std::size_t limit) {
    recordLimit = limit;
    while (record.size() > recordLimit)
        record.pop_front();
}

// A clip of length 2 started at 1 has run out at 2.999995, since 1.999995 plus the tolerance
// reaches 2. A vanished clip counts as run out, a looping one never does.
bool AudioService::RunOut(const AudioSource& source) const {
    const AudioClip* clip = source.playing.Get();
    if (!clip) return true;
    if (source.playingLoop) return false;
    return Now() - source.startedAt + kTimeEpsilon >= clip->Length();
}

bool AudioService::IsPlayingUnder(std::string_view prefix) const {
    return std::any_of(playing.begin(), playing.end(), [&](const Ref<AudioSource>& r) {
        const AudioSource* source = r.Get();
        const AudioClip* clip = source ? source->playing.Get() : nullptr;
        // A clip can stay listed after its time is up, until the next input step, so RunOut is
        // asked too.
        return clip && !RunOut(*source) && clip->Path().starts_with(prefix);
    });
}

bool AudioService::Listed(const AudioSource& source) const {
    return std::any_of(playing.begin(), playing.end(),
                       [&](const Ref<AudioSource>& r) { return r.Get() == &source; });
}

void AudioService::Play(AudioSource& source, AudioClip& clip) {
    // Still sounding: replaced; already run out this frame: it ended, and the record says so.
    if (Listed(source))
        Finish(source, RunOut(source) ? StopReason::Ended : StopReason::Replaced, false);
    // 0 means no channel yet. The number is kept between plays, so a replacing Start takes over
    // the same channel, which is why Finish above leaves the mixer alone.
    if (source.channel == 0) source.channel = nextChannel++;
    source.playing = &clip;
    source.startedAt = Now();
    // Copied at the start, so a later change to source.loop does not alter when this play ends.
    source.playingLoop = source.loop;
    playing.emplace_back(source);

    MixerStart start;
    start.clip = &clip;
    start.file = world.Assets().LooseFile(clip.Path()).value_or(std::filesystem::path());
    start.volume = source.volume;
    start.mute = source.mute;
    start.loop = source.playingLoop;
    mixer->Start(source.channel, start);
    Append(source, &clip, PlaybackChange::Started, StopReason::None);
}

void AudioService::Stop(AudioSource& source, StopReason reason) {
    if (!Listed(source)) return;
    Finish(source, RunOut(source) ? StopReason::Ended : reason, true);
}

void AudioService::MuteChanged(AudioSource& source) {
    if (source.channel != 0) mixer->SetMute(source.channel, source.mute);
}

void AudioService::VolumeChanged(AudioSource& source) {
    if (source.channel != 0) mixer->SetVolume(source.channel, source.volume);
}

// Stop comes first because it still needs the channel. Setting it to 0 makes a second call
// harmless.
void AudioService::Release(AudioSource& source) {
    Stop(source, StopReason::Destroyed);
    if (source.channel != 0) mixer->Release(source.channel);
    source.channel = 0;
}

void AudioService::Finish(AudioSource& source, StopReason reason, bool stopMixer) {
    if (stopMixer) mixer->Stop(source.channel);
    // Recorded before the reset below, which would lose the clip's path.
    Append(source, source.playing.Get(), PlaybackChange::Stopped, reason);
    source.playing.Reset();
    source.playingLoop = false;
    std::erase_if(playing, [&](const Ref<AudioSource>& r) { return r.Get() == &source; });
}

void AudioService::Append(const AudioSource& source, const AudioClip* clip, PlaybackChange change,
                          StopReason reason) {
    if (recordLimit == 0 && recordListeners.empty()) return;
    PlaybackEntry entry;
    entry.frame = world.GetTime().frameCount;
    entry.time = Now();
    entry.source = source.GetSceneObject().Path();
    entry.clip = clip ? clip->Path() : std::string();
    entry.change = change;
    entry.reason = reason;
    entry.muted = source.mute;
    // Listeners come before the move into the record, which empties the entry, and they are called
    // even when recordLimit is 0.
    for (const auto& listener : recordListeners)
        listener(entry);
    if (recordLimit == 0) return;
    record.push_back(std::move(entry));
    while (record.size() > recordLimit)
        record.pop_front();
}

void AudioService::StopRunOut() {
    // Dead references go first, because the loop below dereferences each one.
    std::erase_if(playing, [](const Ref<AudioSource>& r) { return !r; });
    // Collected first, since Finish erases from `playing` and would break a loop over it.
    std::vector<AudioSource*> over;
    for (const auto& ref : playing)
        if (RunOut(*ref)) over.push_back(ref.Get());
    for (AudioSource* source : over)
        Finish(*source, StopReason::Ended, true);
}

}  // namespace engine
