/*
 * Runs a quiz tile inside a loaded test world and checks which sounds it plays, which ticks and
 * particles it shows, and when it raises its events. The scene text wires those events to a
 * recording component, which writes down the audio and answer state at the moment each call
 * arrives, so order can be checked as well as the end result. The fixture must load a scene before
 * its lookup helpers are used, since they find objects by name. Stepping the world then moves the
 * particle burst's timed work forward.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "game/practice/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Tile = Tumbalo::NewClass::SceneObject;

// A source that plays without a clip gives "?", which keeps it distinct from both silence and a
// real path and avoids reading through a null clip.
std::string Playing(const engine::AudioSource& source) {
    if (!source.IsPlaying()) return "quiet";
    return source.Clip() ? source.Clip()->Path() : "?";
}

// Notes, when an event reaches it, what the tile's sources and flag were doing at that moment.
class Ear : public engine::SceneComponent {
public:
    engine::Ref<Tile> tile;
    Lines notes;

    // The voice source is dereferenced unchecked, so the scene must set both `tile` and its
    // `audioVoice`. Only the effect source may be absent, and then it reads "fx=none".
    void Note(std::string label) {
        notes.push_back(label + " voice=" + Playing(*tile->audioVoice) +
                        " fx=" + (tile->audioSoundFX ? Playing(*tile->audioSoundFX) : "none") +
                        " correct=" + (tile->correctAnswer ? "yes" : "no"));
    }
    // The scene text refers to these strings, as the "tile" key and as "call": "Note", so they
    // must change together.
    static void Describe(engine::TypeBuilder<Ear>& t) {
        t.Field("tile", &Ear::tile).Operation("Note", &Ear::Note);
    }
};

// The label is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
std::string NoteOn(const char* label) {
    return std::string(R"([ { "target": "#ear", "component": "Test::Ear", "call": "Note",
                              "args": [")") +
           label + R"("] } ])";
}

// A tile with both sources, both ticks and a particle object; `fx` false leaves out the
// effect source.
std::string TileScene(bool fx = true) {
    // The ticks and the particle object start inactive, so seeing one active later means something
    // switched it on. The "Fx" object is in the scene either way; `fx` only decides whether the
    // tile refers to it.
    return std::string(R"({ "objects": [
      { "name": "Ear", "id": "ear", "components": [ { "type": "Test::Ear", "tile": "#tile" } ] },
      { "name": "Tile", "id": "tile", "components": [
          { "type": "engine::AudioSource" },
          { "type": "Tumbalo::NewClass::SceneObject",
            "audioVoiceClip": "voice/sol.wav", "audioObjectClip": "sounds/sol.wav",
            "correctSound": "effects/correct.wav", "wrongSound": "effects/wrong.wav",
            "audioVoice": "#tile", )") +
           (fx ? R"("audioSoundFX": "#fx", )" : "") + R"(
            "greentick": "#green", "redtick": "#red", "particle": "#particle",
            "Selected": )" +
           NoteOn("Selected") + R"(,
            "CorrectAnswerEvent": )" +
           NoteOn("Correct") + R"(,
            "IncorrectAnswerEvent": )" +
           NoteOn("Incorrect") + R"(,
            "InitializeEvent": )" +
           NoteOn("Initialize") + R"( } ],
        "children": [
          { "name": "Fx", "id": "fx", "components": [ { "type": "engine::AudioSource" } ] },
          { "name": "Green", "id": "green", "active": false },
          { "name": "Red", "id": "red", "active": false },
          { "name": "Particle", "id": "particle", "active": false,
            "components": [ { "type": "engine::ParticleSystem" } ] } ] } ] })";
}

class SceneObjectTest : public ::testing::Test {
protected:
    // Registration has to come before a scene is loaded, because the scene names this component
    // type by its string.
    SceneObjectTest() { engine::TypeRegistry::Component<Ear>("Test::Ear"); }

    // The quiz marks the right answer once the tile is active (activation clears the flag).
    void Load(const std::string& scene, bool correct) {
        t.LoadScene(scene);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        tile().SetCorrectAnswer(correct);
        // Drops anything noted during loading, so the expected lists start with the test's own
        // action.
        ear().notes.clear();
    }
    Tile& tile() { return *t.Find("Tile").GetComponent<Tile>(); }
    Ear& ear() { return *t.Find("Ear").GetComponent<Ear>(); }
    bool Shown(const char* name) { return t.Find(name).ActiveSelf(); }
    std::string Ticks() {
        return std::string(Shown("Green") ? "green" : "-") + "/" + (Shown("Red") ? "red" : "-");
    }
    engine::AudioSource& Voice() { return *t.Find("Tile").GetComponent<engine::AudioSource>(); }
    engine::AudioSource& Fx() { return *t.Find("Fx").GetComponent<engine::AudioSource>(); }

    TestWorld t{{FixturesDir() / "game/practice/fixtures"}};
};

struct ChoiceCase {
    const char* name;
    bool correct;
    bool fx;
    Lines notes;  // what the events saw, in order
    const char* ticks;
    bool particle;
    const char* effect;  // what the effect source plays after the choice
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class Choice : public SceneObjectTest, public ::testing::WithParamInterface<ChoiceCase> {};

// clang-format off
const ChoiceCase kChoices[] = {
    {"ARightAnswer", true, true,
     {"Selected voice=quiet fx=quiet correct=yes", "Correct voice=quiet fx=quiet correct=yes"},
     "green/-", true, "effects/correct.wav"},
    {"AWrongAnswer", false, true,
     {"Selected voice=quiet fx=quiet correct=no", "Incorrect voice=quiet fx=quiet correct=no"},
     "-/red", false, "effects/wrong.wav"},
    {"ARightAnswerWithoutAnEffectSource", true, false,
     {"Selected voice=quiet fx=none correct=yes", "Correct voice=quiet fx=none correct=yes"},
     "green/-", true, nullptr},
};
// clang-format on

TEST_P(Choice, RaisesTheEventsBeforeAnySoundThenStartsTheEffectAndTheWordTogether) {
    const ChoiceCase& c = GetParam();
    Load(TileScene(c.fx), c.correct);
    t.Step();
    tile().Select();
    // These notes say the voice is quiet, yet the word is playing below with no step in between,
    // so the events must come before the sound within Select() itself.
    EXPECT_EQ(ear().notes, c.notes);
    EXPECT_EQ(Ticks(), c.ticks);
    EXPECT_EQ(Shown("Particle"), c.particle);
    EXPECT_EQ(Playing(Voice()), "voice/sol.wav");
    // A null effect skips this block, as the tile then has no effect source to play on.
    if (c.effect) {
        EXPECT_EQ(Playing(Fx()), c.effect);
        // Started in the same frame: both are at the start of their clips.
        EXPECT_EQ(Fx().PlaybackTime(), Voice().PlaybackTime());
    }
}

// GoogleTest needs these names to be unique and made of letters and digits, so a new case's name
// must be too.
INSTANTIATE_TEST_SUITE_P(SceneObject, Choice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// Counted in frames from the first Select(), the first burst hides the particles at 60 and ends at
// 90. The second starts at 30 and ends at 120. The steps below stop at 59 and 60, then 89 and 90,
// to pin each change to a single frame.
TEST_F(SceneObjectTest, ARightAnswerShowsTheParticlesForASecondAndEndsTheBurstHalfASecondLater) {
    Load(TileScene(), true);
    // Taken before the first Select(), so the later counts measure only the tasks that the bursts
    // add.
    const std::size_t idle = t.world.Tasks().Count();
    tile().Select();
    EXPECT_GT(t.Find("Particle").GetComponent<engine::ParticleSystem>()->ParticleCount(), 0);
    // Frames of 1/60 s: a second burst starts half a second into the first.
    t.Step(30);
    tile().Select();
    t.Step(29);
    EXPECT_TRUE(Shown("Particle"));
    t.Step(1);
    EXPECT_FALSE(Shown("Particle"));  // the first burst's hide came at its own time
    // Hiding the particles does not finish a burst: both tasks are still pending here, the first
    // with half a second left.
    EXPECT_EQ(t.world.Tasks().Count(), idle + 2);
    t.Step(29);
    EXPECT_EQ(t.world.Tasks().Count(), idle + 2);
    t.Step(1);
    EXPECT_EQ(t.world.Tasks().Count(), idle + 1);  // the first ended 1.5 s after it began
    t.Step(30);
    EXPECT_FALSE(Shown("Particle"));
    EXPECT_EQ(t.world.Tasks().Count(), idle);
}

// Half a second in, the burst has not yet reached its hide at one second. Switching the tile off
// and on must leave a single note, with the flag that Load set to true already cleared and both
// sources silent.
TEST_F(SceneObjectTest, ActivationStopsTheBurstWhereItIsAndResetsBeforeInitializeIsRaised) {
    Load(TileScene(), true);
    tile().Select();
    t.Advance(0.5);
    ear().notes.clear();
    t.Find("Tile").SetActive(false);
    t.Find("Tile").SetActive(true);
    EXPECT_EQ(ear().notes, Lines{"Initialize voice=quiet fx=quiet correct=no"});
    EXPECT_EQ(Ticks(), "-/-");
    t.Advance(2);
    EXPECT_TRUE(Shown("Particle"));  // the stopped burst never hid them
}

TEST_F(SceneObjectTest, TheObjectSoundAndTheWordPlayOnTheVoiceSourceReplacingEachOther) {
    Load(TileScene(), false);
    tile().PlayObjectSound();
    EXPECT_EQ(Playing(Voice()), "sounds/sol.wav");
    tile().SelectClip();
    EXPECT_EQ(Playing(Voice()), "voice/sol.wav");
    // With no word clip, SelectClip() must leave the source quiet and not let the earlier word
    // carry on.
    tile().SetAudioVoiceClip(nullptr);
    tile().SelectClip();
    EXPECT_EQ(Playing(Voice()), "quiet");
    // None of these playback calls may raise the wired events.
    EXPECT_EQ(ear().notes, Lines{});
}

}  // namespace
}  // namespace test
