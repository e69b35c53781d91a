/*
 * Plays clips through audio sources in a test world and checks the result on the silent mixer's
 * channels and in the audio service's record. Play and Stop act at once, whereas a clip's natural
 * end is noticed while the world steps, so the tests count frames. The channel shows what the
 * mixer was told, and the record lists starts and stops with their frame, time and reason. Two
 * tables cover how long clips play and the ways playback can be cut off; the other tests cover
 * replacing, looping, scene data and the record's limit.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentMixer.h"
#include "engine/tasks/FrameTask.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::AudioSource;
using Lines = std::vector<std::string>;

class AudioSourceTest : public ::testing::Test {
protected:
    TestWorld t{{FixturesDir() / "engine/assets/fixtures"}};
    // Refers to a service inside the world above, so it must stay declared after t.
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();

    engine::AudioClip* Clip(std::string_view path) { return t.world.Assets().LoadClip(path); }
    // Creates an object with a source that has its clip set but isn't playing yet. Without a
    // parent the object is at the top of the scene, which gives paths such as "/Voice".
    AudioSource& AddSource(std::string name, std::string_view clip = "sounds/beep.wav",
                           engine::SceneObject* parent = nullptr) {
        auto& source = t.world.CreateObject(std::move(name), parent).AddComponent<AudioSource>();
        source.SetClip(Clip(clip));
        return source;
    }
    // The cast isn't checked: it relies on the test world running a SilentMixer. The result is
    // null once the source's channel has been given back.
    const engine::SilentMixer::Channel* Channel(const AudioSource& source) {
        return static_cast<engine::SilentMixer&>(audio.GetMixer()).Find(source.Channel());
    }
    // The record without frame numbers and times, which the tests that need them check apart.
    Lines Record() const {
        Lines lines;
        for (const auto& e : audio.Record()) {
            const std::string text = engine::ToString(e);
            // Keeps what follows the first space after "t=": "frame 12 t=0.200 /Voice started
            // sounds/beep.wav" becomes "/Voice started sounds/beep.wav".
            lines.push_back(text.substr(text.find(' ', text.find("t=")) + 1));
        }
        return lines;
    }
    std::int64_t Frame() const { return t.world.GetTime().frameCount; }
};

// ---- The playback clock ---------------------------------------------------------------------

struct LengthCase {
    const char* name;
    const char* clip;
    float step;
    float timeScale;
    int frames;  // frames after the one Play is called in until the clip has ended
};

void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaybackLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

// The number of frames is the clip's length divided by the step, rounded up: 0.5 s at 60 steps a
// second gives 30, and 0.2500625 s gives 15.004, so 16. The time scale has no part in it, which is
// why the paused and the fast row expect the same 30.
constexpr LengthCase kLengths[] = {
    {"HalfSecondAt60Fps", "sounds/beep.wav", 1.0f / 60, 1.0f, 30},
    // 4001 frames at 16 kHz are 0.2500625 s: the 15th frame (0.25 s) still plays.
    {"NotAWholeNumberOfFrames", "sounds/odd.ogg", 1.0f / 60, 1.0f, 16},
    {"StepNotDividingTheLength", "sounds/tone_stereo.ogg", 0.1f, 1.0f, 8},
    {"StepExactlyDividingTheLength", "sounds/tone_mono.ogg", 0.125f, 1.0f, 4},
    // 0.02 rounds below itself as a float; 25 steps still make the half second.
    {"StepRoundedBelowItsValue", "sounds/beep.wav", 0.02f, 1.0f, 25},
    {"GameTimePaused", "sounds/beep.wav", 1.0f / 60, 0.0f, 30},
    {"GameTimeFast", "sounds/beep.wav", 1.0f / 60, 3.0f, 30},
};

TEST_P(PlaybackLength, IsPlayingHoldsForExactlyTheClipsLengthOfRealTime) {
    const LengthCase& c = GetParam();
    AudioSource& source = AddSource("Voice", c.clip);
    t.world.GetTime().timeScale = c.timeScale;
    // One step before playing makes the starting frame differ from 0, so the frames in the record
    // are tested as real positions.
    t.world.Step(c.step);
    source.Play();
    const std::int64_t started = Frame();
    // The clip must sound through each frame but the last one counted: with 30 frames, 29 steps
    // still play and the step after the loop ends it.
    for (int k = 1; k < c.frames; ++k) {
        t.world.Step(c.step);
        ASSERT_TRUE(source.IsPlaying()) << "after " << k << " frames";
        EXPECT_NEAR(source.PlaybackTime(), k * c.step, 1e-5);
    }
    t.world.Step(c.step);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    EXPECT_FALSE(Channel(source)->sounding);  // the service stopped the mixer's channel
    ASSERT_EQ(audio.Record().size(), 2u);
    EXPECT_EQ(audio.Record()[0].frame, started);
    EXPECT_EQ(audio.Record()[1].frame, started + c.frames);
    EXPECT_EQ(audio.Record()[1].reason, engine::StopReason::Ended);
}

INSTANTIATE_TEST_SUITE_P(Clips, PlaybackLength, ::testing::ValuesIn(kLengths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, AWaitWhilePlayingResumesInTheFrameTheClipEnds) {
    // A voice sequence: the second clip starts in the very frame the first one ends.
    AudioSource& voice = AddSource("Voice");
    Probe& owner = t.world.CreateObject("Owner").AddComponent<Probe>();
    std::int64_t secondAt = -1;
    owner.StartTask([&]() -> engine::FrameTask {
        voice.Play();
        // The condition has to be tested after the service has ended the clip in the same frame.
        // The other way round, the wait would see the clip still playing in frame 30 and the
        // second one would start a frame late, leaving a gap in the sequence.
        co_await engine::WaitWhile([&] { return voice.IsPlaying(); });
        voice.SetClip(Clip("sounds/tone_mono.ogg"));
        voice.Play();
        secondAt = Frame();
    });
    // Half a second is 30 frames, so after 29 the task must still be waiting.
    t.Step(29);
    EXPECT_EQ(secondAt, -1);
    t.Step();
    EXPECT_EQ(secondAt, 30);
    EXPECT_EQ(Record(),
              (Lines{"/Voice started sounds/beep.wav", "/Voice stopped sounds/beep.wav (ended)",
                     "/Voice started sounds/tone_mono.ogg"}));
    EXPECT_EQ(audio.Record()[1].frame, audio.Record()[2].frame);
}

TEST_F(AudioSourceTest, PlayingAgainReplacesWhatPlayedAndRunsTheNewClipItsFullLength) {
    AudioSource& voice = AddSource("Voice");
    voice.Play();
    t.Step(10);
    voice.SetClip(Clip("sounds/tone_mono.ogg"));  // a new clip ends the old one at once
    EXPECT_FALSE(voice.IsPlaying());
    voice.Play();
    EXPECT_EQ(Channel(voice)->clip, "sounds/tone_mono.ogg");
    t.Step(10);
    voice.Play();  // the same clip again starts over
    EXPECT_EQ(voice.PlaybackTime(), 0.0f);
    // Playing again in frame 20 set the clock back, so the clip ends in frame 50; counted from its
    // first start in frame 10, it would have ended in frame 40.
    t.Step(29);
    EXPECT_TRUE(voice.IsPlaying());
    t.Step();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(
        Record(),
        (Lines{
            "/Voice started sounds/beep.wav", "/Voice stopped sounds/beep.wav (replaced)",
            "/Voice started sounds/tone_mono.ogg", "/Voice stopped sounds/tone_mono.ogg (replaced)",
            "/Voice started sounds/tone_mono.ogg", "/Voice stopped sounds/tone_mono.ogg (ended)"}));
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilStoppedAndKeepsTheWorldAwake) {
    AudioSource& music = AddSource("Music", "sounds/odd.ogg");
    music.loop = true;
    music.Play();
    EXPECT_TRUE(Channel(music)->loop);
    t.Step(100);  // 1.67 s: six and a half times round the clip
    EXPECT_TRUE(music.IsPlaying());
    // A playing source counts as scheduled work, since the world has to keep stepping for playback
    // to move on; the check after Stop shows that the claim is given up.
    EXPECT_TRUE(t.world.HasScheduledWork());
    const double elapsed = 100 * static_cast<double>(TestWorld::kStep);
    // The position wraps at the clip's length: 1.6667 s less six rounds of 0.2500625 s leaves
    // about 0.166 s.
    EXPECT_NEAR(music.PlaybackTime(), std::fmod(elapsed, 4001.0 / 16000), 1e-5);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(Channel(music)->sounding);
    EXPECT_FALSE(t.world.HasScheduledWork());
    music.Stop();  // stopping what is not playing says nothing
    EXPECT_EQ(Record(),
              (Lines{"/Music started sounds/odd.ogg", "/Music stopped sounds/odd.ogg (stopped)"}));
}

// ---- Enabled, active, alive -----------------------------------------------------------------

TEST_F(AudioSourceTest, ADisabledSourceOrAnInactiveObjectDoesNotPlay) {
    AudioSource& disabled = AddSource("Disabled");
    disabled.SetEnabled(false);
    disabled.Play();
    auto& hidden = t.world.CreateObject("Hidden");
    hidden.SetActive(false);
    // The source's own object is active and only its parent is not, so this covers inactivity that
    // comes from above.
    AudioSource& inside = AddSource("Inside", "sounds/beep.wav", &hidden);
    inside.Play();
    AudioSource& noClip = AddSource("NoClip");
    // AddSource has given it a clip by default, which must be taken away to test a source without
    // one.
    noClip.SetClip(nullptr);
    noClip.Play();
    EXPECT_FALSE(disabled.IsPlaying() || inside.IsPlaying() || noClip.IsPlaying());
    EXPECT_TRUE(audio.Record().empty());
    EXPECT_FALSE(t.world.HasScheduledWork());
}

TEST_F(AudioSourceTest, AnUnreadableClipPlaysNothingAndSaysSo) {
    AudioSource& voice = AddSource("Voice", "sounds/broken.ogg");
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(audio.Record().empty());
    // The message comes from Play through the log and names the source by its path, so the silent
    // object can be found.
    EXPECT_EQ(t.LogLines(), (Lines{"AudioSource '/Voice': 'sounds/broken.ogg' is not a readable "
                                   "sound, so nothing plays"}));
}

struct EndCase {
    const char* name;
    // Ends the playback. A row may destroy the source, so the reference passed in may be dead when
    // the call returns.
    std::function<void(engine::World&, AudioSource&)> end;
    bool released;       // the mixer's channel is given back
    const char* reason;  // as the record names it
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaybackEnd : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

// The first three rows switch the source off and leave it its channel, so that it can play again.
// The last three destroy it, which has to give the channel back to the mixer.
const EndCase kEnds[] = {
    {"ComponentDisabled", [](engine::World&, AudioSource& s) { s.SetEnabled(false); }, false,
     "disabled"},
    {"ObjectDeactivated",
     [](engine::World&, AudioSource& s) { s.GetSceneObject().SetActive(false); }, false,
     "disabled"},
    {"ParentDeactivated",
     [](engine::World&, AudioSource& s) { s.GetSceneObject().Parent()->SetActive(false); }, false,
     "disabled"},
    {"ComponentDestroyed", [](engine::World& w, AudioSource& s) { w.Destroy(s); }, true,
     "destroyed"},
    {"ObjectDestroyed", [](engine::World& w, AudioSource& s) { w.Destroy(s.GetSceneObject()); },
     true, "destroyed"},
    {"ParentDestroyed",
     [](engine::World& w, AudioSource& s) { w.Destroy(*s.GetSceneObject().Parent()); }, true,
     "destroyed"},
};

TEST_P(PlaybackEnd, StopsThePlayingSource) {
    auto& parent = t.world.CreateObject("Screen");
    AudioSource& voice = AddSource("Voice", "sounds/beep.wav", &parent);
    voice.Play();
    t.Step(5);
    // The channel number is read before the ending call, because a destroyed source can't be asked
    // for it afterwards; for the same reason IsPlaying is asked only in the branch where the
    // source still exists.
    const int channel = voice.Channel();
    GetParam().end(t.world, voice);
    auto& mixer = static_cast<engine::SilentMixer&>(audio.GetMixer());
    if (GetParam().released) {
        EXPECT_EQ(mixer.Find(channel), nullptr);
    } else {
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_FALSE(mixer.Find(channel)->sounding);
    }
    EXPECT_EQ(Record(), (Lines{"/Screen/Voice started sounds/beep.wav",
                               std::string("/Screen/Voice stopped sounds/beep.wav (") +
                                   GetParam().reason + ")"}));
    EXPECT_FALSE(t.world.HasScheduledWork());
    // With the 5 frames before, this makes 45, well past the clip's 30, so an end that was still
    // pending would have added a third entry.
    t.Step(40);  // and nothing more is said when its length has passed
    EXPECT_EQ(audio.Record().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ways, PlaybackEnd, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Scene data -----------------------------------------------------------------------------

TEST_F(AudioSourceTest, SceneDataSetsTheSourceAndBindingsReachTheMixer) {
    // The source starts inactive, so playOnAwake has no effect until the test activates it. In the
    // bindings "$0" passes on the event's first argument, while a plain value such as 0.25 is set
    // whatever the event carries.
    t.LoadScene(R"({ "objects": [
      { "name": "Music", "id": "music", "active": false, "components": [ { "type": "engine::AudioSource",
          "clip": "sounds/tone_stereo.ogg", "loop": true, "playOnAwake": true, "volume": 0.5 } ] },
      { "name": "Toggle", "components": [ { "type": "Test::Holder",
          "onBool": [ { "target": "#music", "component": "engine::AudioSource", "set": "mute", "value": "$0" },
                      { "target": "#music", "component": "engine::AudioSource", "set": "volume", "value": 0.25 } ],
          "onPing": [ { "target": "#music", "component": "engine::AudioSource", "call": "Stop" },
                      { "target": "#music", "component": "engine::AudioSource", "set": "clip",
                        "value": "sounds/beep.wav" },
                      { "target": "#music", "component": "engine::AudioSource", "call": "Play" } ] } ] } ] })");
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    engine::SceneObject& object = t.Find("Music");  // inactive: found through the scene
    AudioSource& music = *object.GetComponent<AudioSource>();
    EXPECT_FALSE(music.IsPlaying());
    object.SetActive(true);  // plays on being enabled
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(Channel(music)->volume, 0.5f);
    EXPECT_TRUE(Channel(music)->loop);

    Holder& toggle = *t.Find("Toggle").GetComponent<Holder>();
    // The channel is already sounding here, so both changes must reach the mixer at once and not
    // wait for the next Play.
    toggle.onBool.Invoke(true);
    EXPECT_TRUE(Channel(music)->mute);
    EXPECT_EQ(Channel(music)->volume, 0.25f);
    EXPECT_TRUE(music.IsPlaying());  // muted is still playing
    toggle.onBool.Invoke(false);
    EXPECT_FALSE(Channel(music)->mute);
    // The three calls run in their listed order. Stop comes first, so the record says "stopped";
    // setting the clip while the old one still played would have ended it as "replaced".
    toggle.onPing.Invoke();
    EXPECT_EQ(Channel(music)->clip, "sounds/beep.wav");

    // The clip set by the binding stays with the source, so the new start is beep.wav and not the
    // clip from the scene data.
    object.SetActive(false);
    object.SetActive(true);  // each enable plays again from the start
    EXPECT_EQ(
        Record(),
        (Lines{"/Music started sounds/tone_stereo.ogg",
               "/Music stopped sounds/tone_stereo.ogg (stopped)", "/Music started sounds/beep.wav",
               "/Music stopped sounds/beep.wav (disabled)", "/Music started sounds/beep.wav"}));
}

TEST_F(AudioSourceTest, MuteAndVolumeSetBeforePlayingStartTheChannelThatWay) {
    AudioSource& voice = AddSource("Voice");
    // Nothing is playing yet, so the source has to hold these values itself and hand them to the
    // channel when it starts.
    voice.SetMute(true);
    voice.SetVolume(3.0f);  // kept within 0..1
    EXPECT_EQ(voice.Volume(), 1.0f);
    voice.SetVolume(-1.0f);
    EXPECT_EQ(voice.Volume(), 0.0f);
    voice.SetVolume(0.75f);
    voice.Play();
    EXPECT_TRUE(Channel(voice)->mute);
    EXPECT_EQ(Channel(voice)->volume, 0.75f);
    // The entry also notes that the source was muted, so a start that nobody could hear can be
    // told from an audible one.
    EXPECT_TRUE(audio.Record().back().muted);
}

// ---- The record -----------------------------------------------------------------------------

TEST_F(AudioSourceTest, TheRecordNamesFrameTimeSourceAndClipAndStaysBounded) {
    auto& canvas = t.world.CreateObject("Canvas");
    AudioSource& tile = AddSource("Tile2", "sounds/beep.wav", &canvas);
    // Twelve steps of a sixtieth of a second give the 0.200 s expected below. No step comes
    // between Play and Stop, so both entries carry frame 12.
    t.Step(12);
    tile.Play();
    tile.Stop();
    EXPECT_EQ(engine::ToString(audio.Record()[0]),
              "frame 12 t=0.200 /Canvas/Tile2 started sounds/beep.wav");
    EXPECT_EQ(engine::ToString(audio.Record()[1]),
              "frame 12 t=0.200 /Canvas/Tile2 stopped sounds/beep.wav (stopped)");

    // Two entries are within the new limit, so setting it drops nothing.
    audio.SetRecordLimit(3);
    EXPECT_EQ(audio.Record().size(), 2u);
    // The first Play adds one entry, and the next two add a stop and a start each. With the two
    // from before that makes seven, of which the newest three are kept: a start, its replacement
    // and the last start.
    for (int i = 0; i < 3; ++i)
        tile.Play();
    EXPECT_EQ(Record(), (Lines{"/Canvas/Tile2 started sounds/beep.wav",
                               "/Canvas/Tile2 stopped sounds/beep.wav (replaced)",
                               "/Canvas/Tile2 started sounds/beep.wav"}));
    audio.ClearRecord();
    EXPECT_TRUE(audio.Record().empty());
    EXPECT_TRUE(tile.IsPlaying());  // clearing the record leaves playback alone
}

}  // namespace
}  // namespace test
