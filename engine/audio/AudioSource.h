#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class AudioClip;
template <class T>
class TypeBuilder;

// Plays one clip at a time on its own mixer channel. Whether it is playing follows the engine's
// real-time clock and the clip's exact length, whatever the device renders: a non-looping clip
// stops by itself exactly its length after Play.
class AudioSource : public SceneComponent {
public:
    bool loop = false;         // read when playback starts
    bool playOnAwake = false;  // plays each time the source is enabled (created or activated)

    Ref<AudioClip> Clip() const { return clip; }
    // A different clip stops what the source was playing (it no longer holds that clip).
    void SetClip(Ref<AudioClip> value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    float Volume() const { return volume; }
    void SetVolume(float value);  // kept within 0..1

    // Plays the clip from its start, replacing what the source played. Does nothing on a
    // disabled source or an inactive object, or without a readable clip.
    void Play();
    void Stop();
    // True from Play for exactly the clip's length of real time (for ever when looping).
    bool IsPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float PlaybackTime() const;
    // The mixer channel; 0 until the first Play.
    int Channel() const { return channel; }

    static void Describe(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioService;

    Ref<AudioClip> clip;
    bool mute = false;
    float volume = 1.0f;

    // Working state, kept by the audio service while a clip plays.
    Ref<AudioClip> playing;
    double startedAt = 0.0;
    bool playingLoop = false;
    int channel = 0;
};

}  // namespace engine
