/*
 * Checks how a shared mute state reaches audio sources and how two kinds of emitter play clips. A
 * controller looks for its listener by name when its object is activated and puts itself in the
 * listener's single slot, and the listener then hands it the current mute state. Screens are
 * therefore loaded inactive, so a test can set the state first and activate them afterwards. The
 * emitter tests call `PlaySound` and compare the audio service's record, which is emptied at each
 * reading, while missing sources are checked through the logged warnings.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "game/animation/AudioSourceController.h"
#include "game/animation/AudioSourceControllerListener.h"
#include "game/animation/SoundEmiter.h"
#include "game/animation/SoundEmitter.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::AudioSource;
using Lines = std::vector<std::string>;
using Tumbalo::NewClass::AudioSourceController;
using Tumbalo::NewClass::AudioSourceControllerListener;

constexpr const char* kBeep = "sounds/beep.wav";
constexpr const char* kTone = "sounds/tone_mono.ogg";

// A screen object, loaded inactive, with an audio source and a controller registering under
// `listenerName` (no source when `withSource` is false).
std::string Screen(const std::string& name, const std::string& listenerName,
                   bool withSource = true) {
    // Loading inactive puts off the registration until the test calls `SetActive(true)`.
    return R"({ "name": ")" + name + R"(", "active": false, "components": [ )" +
           (withSource ? R"({ "type": "engine::AudioSource" }, )" : "") +
           R"({ "type": "Tumbalo::NewClass::AudioSourceController",
                "nameAudioControlerListener": ")" +
           listenerName + R"(" } ] })";
}

// The listener's object is named "Sound"; `ownName` is the name the listener answers to.
std::string Listener(const std::string& ownName = "Sound", bool active = true) {
    // The conversion to std::string is needed: a literal and the pointer chosen by the conditional
    // cannot be joined with `+`.
    return R"({ "name": "Sound", "active": )" + std::string(active ? "true" : "false") +
           R"(, "components": [ { "type": "Tumbalo::NewClass::AudioSourceControllerListener",
                "nameAudioControlerListener": ")" +
           ownName + R"(" } ] })";
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEventsTestTypes(); }

    void Load(const std::vector<std::string>& objects) {
        std::string scene = R"({ "objects": [ )";
        // The comma goes before every entry but the first. One entry may hold several objects
        // already joined by commas, as `kEmitters` does.
        for (std::size_t i = 0; i < objects.size(); ++i)
            scene += (i ? ",\n" : "") + objects[i];
        t.LoadScene(scene + " ] }");
        // A failing ASSERT returns from this helper only, and the test goes on.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    AudioSource& SourceOf(const std::string& name) {
        return *t.Find(name).GetComponent<AudioSource>();
    }
    AudioSourceControllerListener& TheListener() {
        return *t.Find("Sound").GetComponent<AudioSourceControllerListener>();
    }
    AudioSourceController& ControllerOf(const std::string& name) {
        return *t.Find(name).GetComponent<AudioSourceController>();
    }
    engine::Value Clip(const char* path) {
        return engine::ObjectValue(t.world.Assets().LoadClip(path));
    }
    // The playback record without frames and times.
    Lines Record() {
        Lines lines;
        for (const auto& e : audio.Record()) {
            const std::string text = engine::ToString(e);
            // Keeps what follows the first space after "t=", so a text ending in "t=0.5 /Own
            // started sounds/beep.wav" becomes "/Own started sounds/beep.wav". Without a "t=",
            // npos + 1 wraps to 0 and the whole text is kept.
            lines.push_back(text.substr(text.find(' ', text.find("t=")) + 1));
        }
        // Makes the next call return only newer events.
        audio.ClearRecord();
        return lines;
    }

    TestWorld t{{FixturesDir() / "engine/assets/fixtures"}};
    // Must stay below `t`: members are initialized in the order declared, and this reference comes
    // from the world in `t`.
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();
};

// ---- Shared mute state ------------------------------------------------------------------------

TEST_F(AudioTest, TheListenersMuteStateIsHandedToSourcesRegisteringLater) {
    Load({Listener(), Screen("First", "Sound"), Screen("Second", "Sound")});
    TheListener().DisableAudio();  // no controller yet: only the state changes
    t.Find("First").SetActive(true);
    // Nothing muted this source directly; registering was enough to pass on the state set before.
    EXPECT_TRUE(SourceOf("First").Mute());
    EXPECT_EQ(TheListener().audioSourceController.Get(), &ControllerOf("First"));

    TheListener().EnableAudio();
    EXPECT_FALSE(SourceOf("First").Mute());
    // Second takes the listener's slot from First, which is no longer told of changes.
    t.Find("Second").SetActive(true);
    EXPECT_FALSE(SourceOf("Second").Mute());

    // Only the last to register follows at once; the first keeps what it had.
    TheListener().DisableAudio();
    EXPECT_TRUE(SourceOf("Second").Mute());
    EXPECT_FALSE(SourceOf("First").Mute());

    // Registration comes with every activation.
    t.Find("First").SetActive(false);
    // First takes the slot back and is muted at once, because the state is still muted from the
    // last `DisableAudio`.
    t.Find("First").SetActive(true);
    EXPECT_TRUE(SourceOf("First").Mute());
    TheListener().EnableAudio();
    EXPECT_FALSE(SourceOf("First").Mute());
    // Second was muted while it held the slot and has lost it, so the last `EnableAudio` does not
    // reach it.
    EXPECT_TRUE(SourceOf("Second").Mute());
}

struct NoRegistrationCase {
    const char* name;
    // The JSON of the whole listener object, as `Listener` builds it.
    std::string listener;
    // The name the screen's controller looks for, which is not always the name of the listener's
    // object.
    const char* controllerName;
};

void PrintTo(const NoRegistrationCase& c, std::ostream* out) {
    *out << c.name;
}

class NoRegistration : public AudioTest,
                       public ::testing::WithParamInterface<NoRegistrationCase> {};

// To register, the controller's name must match the object's name, case included, and the name the
// listener answers to, and the object must be active. Each row fails at least one of these.
const NoRegistrationCase kNoRegistrations[] = {
    {"ANameThatMatchesNoObject", Listener(), "Nobody"},
    {"ANameThatDiffersInCase", Listener(), "sound"},
    {"AListenerOnAnInactiveObject", Listener("Sound", false), "Sound"},
    {"AListenerAnsweringToAnotherName", Listener("Music"), "Sound"},
};

TEST_P(NoRegistration, LeavesTheSourceAsItWas) {
    const NoRegistrationCase& c = GetParam();
    Load({c.listener, Screen("Screen", c.controllerName)});
    // Sets the state to muted before the activation, so a registration by mistake would show as a
    // muted source.
    TheListener().DisableAudio();
    t.Find("Screen").SetActive(true);
    EXPECT_FALSE(SourceOf("Screen").Mute());
    EXPECT_FALSE(TheListener().audioSourceController);
    TheListener().EnableAudio();
    // The reverse check: the source is muted by hand, and the listener's `EnableAudio` would
    // unmute it if the two were linked.
    SourceOf("Screen").SetMute(true);
    TheListener().EnableAudio();
    EXPECT_TRUE(SourceOf("Screen").Mute());
}

INSTANTIATE_TEST_SUITE_P(Activations, NoRegistration, ::testing::ValuesIn(kNoRegistrations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, TheControllersOwnCallsApplyItsOwnFlagWhateverTheArgument) {
    Load({Listener(), Screen("Screen", "Sound")});
    t.Find("Screen").SetActive(true);
    AudioSourceController& controller = ControllerOf("Screen");
    // `IsMute` stores the flag, and either of the other two calls applies it: with the flag true,
    // `EnableAudio` mutes, and with it false, `DisableAudio` unmutes. The arguments are the
    // opposite of the flag to show they play no part.
    ASSERT_TRUE(CallOperation(controller, "IsMute", {true}));
    ASSERT_TRUE(CallOperation(controller, "EnableAudio", {false}));
    EXPECT_TRUE(SourceOf("Screen").Mute());
    ASSERT_TRUE(CallOperation(controller, "IsMute", {false}));
    ASSERT_TRUE(CallOperation(controller, "DisableAudio", {true}));
    EXPECT_FALSE(SourceOf("Screen").Mute());
}

TEST_F(AudioTest, AControllerWithoutASourceRegistersAndIsSkippedWithAWarning) {
    Load({Listener(), Screen("Silent", "Sound", false)});
    // Registering already tries to pass on the mute state, which gives the first of the two
    // listener warnings; `DisableAudio` gives the second.
    t.Find("Silent").SetActive(true);
    TheListener().DisableAudio();
    ASSERT_TRUE(CallOperation(ControllerOf("Silent"), "EnableAudio", {true}));
    // The listener's own state changes even though there is no source to apply it to.
    EXPECT_TRUE(TheListener().isMute);
    EXPECT_EQ(t.LogLines(),
              (Lines{"AudioSourceControllerListener '/Sound': the registered controller '/Silent' "
                     "has no audio source to mute or unmute",
                     "AudioSourceControllerListener '/Sound': the registered controller '/Silent' "
                     "has no audio source to mute or unmute",
                     "AudioSourceController '/Silent': no audio source to mute or unmute"}));
}

// ---- Emitters ---------------------------------------------------------------------------------

constexpr const char* kEmitters = R"(
  { "name": "Speaker", "components": [ { "type": "engine::AudioSource" } ] },
  { "name": "Other", "id": "other", "components": [ { "type": "engine::AudioSource" } ] },
  { "name": "ByName", "components": [
      { "type": "Tumbalo::NewClass::SoundEmiter", "nameAudioSource": "Speaker" } ] },
  { "name": "Authored", "components": [
      { "type": "Tumbalo::NewClass::SoundEmiter", "audioSource": "#other",
        "nameAudioSource": "Speaker" } ] },
  { "name": "Lost", "components": [
      { "type": "Tumbalo::NewClass::SoundEmiter", "nameAudioSource": "Nobody" } ] },
  { "name": "Own", "components": [ { "type": "engine::AudioSource" },
      { "type": "Quirlo::NewClass::Utils::Events::SoundEmitter" } ] },
  { "name": "Bare", "components": [ { "type": "Quirlo::NewClass::Utils::Events::SoundEmitter" } ] }
)";

TEST_F(AudioTest, SoundEmiterPlaysOnTheSourceFoundByNameAndEachClipCutsThePrevious) {
    Load({kEmitters});
    auto& emiter = *t.Find("ByName").GetComponent<Tumbalo::NewClass::SoundEmiter>();
    // The call succeeds but leaves no trace in the record below, since the source is looked up
    // only by `SearchAudioSourceByName`.
    ASSERT_TRUE(CallOperation(emiter, "PlaySound", {Clip(kTone)}));  // nothing found yet
    ASSERT_TRUE(CallOperation(emiter, "SearchAudioSourceByName"));
    ASSERT_TRUE(CallOperation(emiter, "PlaySound", {Clip(kTone)}));
    t.Step();
    ASSERT_TRUE(CallOperation(emiter, "PlaySound", {Clip(kBeep)}));
    // An empty value does not stop the clip that plays: the record shows no stop for the beep.
    ASSERT_TRUE(CallOperation(emiter, "PlaySound", {engine::Value{}}));  // no clip: nothing
    t.Step();
    EXPECT_EQ(Record(), (Lines{"/Speaker started sounds/tone_mono.ogg",
                               "/Speaker stopped sounds/tone_mono.ogg (replaced)",
                               "/Speaker started sounds/beep.wav"}));
    EXPECT_TRUE(SourceOf("Speaker").IsPlaying());
    // The same clip again plays from the start.
    t.Step(2);
    // The time has to have moved on first, or the zero below would not prove a restart.
    ASSERT_GT(SourceOf("Speaker").PlaybackTime(), 0.0f);
    ASSERT_TRUE(CallOperation(emiter, "PlaySound", {Clip(kBeep)}));
    EXPECT_TRUE(SourceOf("Speaker").IsPlaying());
    EXPECT_EQ(SourceOf("Speaker").PlaybackTime(), 0.0f);
}

TEST_F(AudioTest, SoundEmiterKeepsAnAuthoredSourceAndASourceNeverFoundPlaysNothing) {
    Load({kEmitters});
    for (const char* name : {"Authored", "Lost"}) {
        auto& emiter = *t.Find(name).GetComponent<Tumbalo::NewClass::SoundEmiter>();
        // For "Authored" the search must not replace the source it was given with "Speaker", and
        // for "Lost" it finds no object.
        ASSERT_TRUE(CallOperation(emiter, "SearchAudioSourceByName"));
        ASSERT_TRUE(CallOperation(emiter, "PlaySound", {Clip(kBeep)}));
    }
    // One line for both emitters: "Other" played, "Speaker" was left alone and "Lost" added
    // nothing.
    EXPECT_EQ(Record(), Lines{"/Other started sounds/beep.wav"});
}

TEST_F(AudioTest, SoundEmitterPlaysOnItsOwnSourceAndWarnsWithoutOne) {
    Load({kEmitters});
    auto& own = *t.Find("Own").GetComponent<Quirlo::NewClass::Utils::Events::SoundEmitter>();
    // No search comes first: this emitter uses the source on its own object.
    ASSERT_TRUE(CallOperation(own, "PlaySound", {Clip(kBeep)}));
    // No frame passes between the two calls, yet the first clip is still recorded as started and
    // then replaced.
    ASSERT_TRUE(CallOperation(own, "PlaySound", {Clip(kTone)}));
    auto& bare = *t.Find("Bare").GetComponent<Quirlo::NewClass::Utils::Events::SoundEmitter>();
    // The call still returns true without a source; the warning is the only sign of it.
    ASSERT_TRUE(CallOperation(bare, "PlaySound", {Clip(kBeep)}));
    EXPECT_EQ(Record(),
              (Lines{"/Own started sounds/beep.wav", "/Own stopped sounds/beep.wav (replaced)",
                     "/Own started sounds/tone_mono.ogg"}));
    EXPECT_EQ(t.LogLines(),
              Lines{"SoundEmitter '/Bare': no audio source on this object, so nothing plays"});
}

}  // namespace
}  // namespace test
