#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class AudioClip;
class AudioSource;

enum class PlaybackChange { Started, Stopped };
// Why a clip stopped: it ran to its end, Stop() was called, another Play (or another clip)
// took its place, its source was disabled or its object deactivated, or either was destroyed.
enum class StopReason { None, Ended, Stopped, Replaced, Disabled, Destroyed };

// One line of the playback record.
struct PlaybackEntry {
    std::int64_t frame = 0;
    double time = 0.0;   // the real-time clock of that frame
    std::string source;  // object path of the source ("/Canvas/Tiles/Tile2")
    std::string clip;    // asset path of the clip
    PlaybackChange change = PlaybackChange::Started;
    StopReason reason = StopReason::None;  // None for a start
    bool muted = false;                    // the source was muted when the clip started
};

// "frame 12 t=0.200 /Canvas/Tile started sounds/a.ogg", "... stopped sounds/a.ogg (ended)".
std::string ToString(const PlaybackEntry& entry);
// "ended", "stopped", "replaced", "disabled", "destroyed"; empty for None.
const char* ToString(StopReason reason);

// Keeps the playback clock of every audio source and drives the mixer. A clip plays in real
// time (the unscaled clock): pausing the game's time does not hold a sound back. IsPlaying is
// read from that clock, so it is exact at any point of a frame; in the frame's input step, the
// first after the clocks advance, clips that have run out are recorded as ended and their
// mixer channels stopped.
class AudioService final : public WorldService {
public:
    explicit AudioService(World& world);
    ~AudioService() override;

    // Where sound goes; a silent mixer unless a backend sets its own before anything plays
    // (sources playing at the switch go quiet until their next Play).
    Mixer& GetMixer() { return *mixer; }
    void SetMixer(std::unique_ptr<Mixer> value);

    // What started and stopped, oldest first; beyond the limit the oldest entries are dropped.
    const std::deque<PlaybackEntry>& Record() const { return record; }
    void ClearRecord() { record.clear(); }
    void SetRecordLimit(std::size_t limit);
    int PlayingCount() const { return static_cast<int>(playing.size()); }
    // Whether some source is playing, now, a clip whose asset path starts with `prefix` (a voice
    // speaking: "voice/").
    bool IsPlayingUnder(std::string_view prefix) const;
    // Told of every entry as it is recorded (the application's trace).
    void AddRecordListener(std::function<void(const PlaybackEntry&)> listener) {
        recordListeners.push_back(std::move(listener));
    }

private:
    friend class AudioSource;

    double Now() const { return world.GetTime().unscaledTime; }
    bool RunOut(const AudioSource& source) const;
    bool Listed(const AudioSource& source) const;
    void Play(AudioSource& source, AudioClip& clip);
    void Stop(AudioSource& source, StopReason reason);
    void MuteChanged(AudioSource& source);
    void VolumeChanged(AudioSource& source);
    void Release(AudioSource& source);
    // Ends the source's playback: the record, the mixer (unless a new start follows), the list.
    void Finish(AudioSource& source, StopReason reason, bool stopMixer);
    void Append(const AudioSource& source, const AudioClip* clip, PlaybackChange change,
                StopReason reason);
    void StopRunOut();

    World& world;
    std::unique_ptr<Mixer> mixer;
    std::vector<Ref<AudioSource>> playing;
    std::deque<PlaybackEntry> record;
    std::vector<std::function<void(const PlaybackEntry&)>> recordListeners;
    std::size_t recordLimit = 1024;
    int nextChannel = 1;
    int hook = 0;
};

}  // namespace engine
