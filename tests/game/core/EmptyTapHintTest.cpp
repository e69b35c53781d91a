#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using Lines = std::vector<std::string>;

// A screen of 1920x1080 with something under most points: a button on the left, a plain panel
// (a raycast target of no button) on the right, a tappable thing in the world below the middle
// (world (0, -3): screen (960, 240)), and open sky above. The hint says a "voice" (the clips
// under sounds/tone count as voices here) and writes "hint" in the log.
constexpr const char* kScreen = R"({ "objects": [
    { "name": "Camera", "transform": { "position": [0, 0, -10] },
      "components": [ { "type": "Camera", "orthographicSize": 5.4 } ] },
    { "name": "Canvas", "rect": {},
      "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080] }, { "type": "EventSystem" } ],
      "children": [
        { "name": "Button", "rect": { "anchored": [-600, 0], "size": [300, 300] },
          "components": [ { "type": "Image" }, { "type": "Button", "onClick": [
              { "target": ".", "call": "Log", "args": ["clicked"] } ] } ] },
        { "name": "Panel", "rect": { "anchored": [600, 0], "size": [300, 300] },
          "components": [ { "type": "Image" } ] } ] },
    { "name": "Thing", "transform": { "position": [0, -3, 0] },
      "components": [ { "type": "BoxCollider2D", "size": [2, 2] },
                      { "type": "Tumbalo::NewClass::Events::Utils::Tap" } ] },
    { "name": "Voice", "id": "voice", "components": [ { "type": "AudioSource", "clip": "sounds/tone_mono.ogg" } ] },
    { "name": "Effect", "id": "effect", "components": [ { "type": "AudioSource", "clip": "sounds/beep.wav" } ] },
    { "name": "Hint", "id": "hint", "components": [
        { "type": "Tumbalo::NewClass::EmptyTapHint", "voicePrefix": "sounds/tone", "HintEvent": [
            { "target": ".", "call": "Log", "args": ["hint"] },
            { "target": "#voice", "component": "AudioSource", "call": "Play" } ] } ] }
] })";

constexpr Vector2 kSky{960, 800}, kButton{360, 540}, kPanel{1560, 540}, kThing{960, 240};

class EmptyTapHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.LoadScene(kScreen);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        t.Step();
        Said();  // what loading said
    }
    void Tap(Vector2 at) {
        input.Press(at);
        t.Step();
        input.Release(at);
        t.Step();
    }
    void Play(const char* source) { t.Find(source).GetComponent<engine::AudioSource>()->Play(); }
    // The log since the last look, without the objects' paths.
    Lines Said() {
        const Lines all = t.LogLines();
        Lines said;
        for (const std::string& line :
             Lines(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end())) {
            const std::size_t colon = line.rfind(": ");
            said.push_back(colon == std::string::npos ? line : line.substr(colon + 2));
        }
        seen = all.size();
        return said;
    }

    TestWorld t{{FixturesDir() / "engine/assets/fixtures"}};
    engine::Input& input = t.world.GetService<engine::Input>();
    std::size_t seen = 0;
};

struct TapCase {
    const char* name;
    Vector2 at;
    const char* playing;  // the source sounding when the tap comes, or nothing
    Lines said;
};

void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class EmptyTapHintTaps : public EmptyTapHintTest, public ::testing::WithParamInterface<TapCase> {};

// Only a tap that reaches nothing, while no voice speaks, is answered; what a tap reaches keeps
// its own answer.
TEST_P(EmptyTapHintTaps, OnlyATapOnNothingWhileNoVoiceSpeaksIsAnswered) {
    const TapCase& c = GetParam();
    if (c.playing) Play(c.playing);
    Tap(c.at);
    EXPECT_EQ(Said(), c.said);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, EmptyTapHintTaps,
    ::testing::Values(TapCase{"OnTheSky", kSky, nullptr, {"hint"}},
                      TapCase{"OnAButton", kButton, nullptr, {"clicked"}},
                      TapCase{"OnAPanelOfNoButton", kPanel, nullptr, {"hint"}},
                      TapCase{"OnAThingInTheWorld", kThing, nullptr, {"Thing"}},
                      TapCase{"OnTheSkyWhileAVoiceSpeaks", kSky, "Voice", {}},
                      TapCase{"OnTheSkyWhileAnEffectPlays", kSky, "Effect", {"hint"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A child hammering the sky hears the instruction once while it is said, and once more when it
// has ended.
TEST_F(EmptyTapHintTest, HammeringTheSkySaysTheInstructionOnceWhileItIsSaid) {
    Tap(kSky);
    Tap(kSky);
    Tap(kSky);
    EXPECT_EQ(Said(), Lines{"hint"});
    t.Advance(0.6);  // the half-second voice has ended
    Tap(kSky);
    EXPECT_EQ(Said(), Lines{"hint"});
}

// It listens while it is active and enabled; one switched off by another's answer in the same
// tap hears nothing of it.
TEST_F(EmptyTapHintTest, AnswersOnlyWhileActiveAndEnabled) {
    engine::SceneObject& hint = t.Find("Hint");
    hint.SetActive(false);
    Tap(kSky);
    EXPECT_EQ(Said(), Lines{});
    hint.SetActive(true);
    t.Step();
    Tap(kSky);
    EXPECT_EQ(Said(), Lines{"hint"});
    t.Advance(0.6);

    // A second hint before it switches this one off: this one says nothing.
    t.LoadScene(R"({ "objects": [
        { "name": "First", "components": [ { "type": "Tumbalo::NewClass::EmptyTapHint", "HintEvent": [
            { "target": ".", "call": "Log", "args": ["first"] },
            { "target": "/Second", "call": "SetActive", "args": [false] } ] } ] },
        { "name": "Second", "components": [ { "type": "Tumbalo::NewClass::EmptyTapHint", "HintEvent": [
            { "target": ".", "call": "Log", "args": ["second"] } ] } ] } ] })");
    t.Step();
    Said();
    Tap(kSky);
    EXPECT_EQ(Said(), Lines{"first"});
}

}  // namespace
}  // namespace test
