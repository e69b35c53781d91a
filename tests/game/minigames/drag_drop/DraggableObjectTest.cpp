/*
 * Drives one draggable object, loaded from inline scene JSON, and checks what it lets out: the
 * clips the audio service starts and the calls the scene's event log receives. Load builds the
 * scene and requires it to read without diagnostics. Said and Raised each empty their record as
 * they read it, so a check sees only what happened since the previous read.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioService.h"
#include "engine/scene/Transform.h"
#include "game/core/Game.h"
#include "game/minigames/drag_drop/SceneObject.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/minigames/drag_drop/DragDropFixture.h"
#include "tests/support/Expect.h"

namespace test {
namespace {

using namespace drag_drop;
namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;

class DraggableObjectTest : public ::testing::Test {
protected:
    DraggableObjectTest() { RegisterEventsTestTypes(); }

    void Load(const std::string& language, const std::string& fields) {
        // `fields` is pasted after the last field of the SceneObject component, so it has to begin
        // with a comma unless it is empty. Both voice sources are ".", the AudioSource on Thing
        // itself.
        t.LoadScene("{ \"objects\": [ " + GameObject(language) + R"(,
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Place", "id": "place", "transform": { "position": [3, -2, 1] } },
          { "name": "Thing", "components": [ { "type": "engine::AudioSource" },
              { "type": "Tumbalo::NewClass::DragAndDropMiniGames::SceneObject",
                "voiceAudioSource": ".", "voiceAudioSourceDrag": ".",
                "audioClips": [ "voice/es/farm1.wav", "voice/en/farm1.wav" ],
                "MoveToTargetEvent": [ { "target": "#log", "component": "Test::EventLog",
                                         "call": "Carried", "args": ["move", "$0"] } ] )" +
                    fields + " } ] } ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    dd::SceneObject& Thing() { return *t.Find("Thing").GetComponent<dd::SceneObject>(); }
    Lines Said() {
        Lines clips;
        for (const engine::PlaybackEntry& e : audio.Record())
            if (e.change == engine::PlaybackChange::Started) clips.push_back(e.clip);
        audio.ClearRecord();
        return clips;
    }
    Lines Raised() {
        Lines labels;
        // The exchange empties the log while reading it. The cut at '@' drops the frame suffix; a
        // line without '@' would be kept whole.
        for (const std::string& line :
             std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}))
            labels.push_back(line.substr(0, line.find('@')));
        return labels;
    }

    TestWorld t{{Media()}};
    // Declared after `t`, because members are initialised in declaration order and this reference
    // is fetched from the world in `t`.
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();
};

TEST_F(DraggableObjectTest, EachVoiceSpeaksTheCurrentLanguageAndNoDragClipsSayNothing) {
    Load("English", R"(, "audioClipsDrag": [ "voice/es/pet0.wav", "voice/en/pet0.wav" ])");
    Thing().PlaySoundVoice();
    Thing().PlaySoundVoiceDrag();
    EXPECT_EQ(Said(), (Lines{"voice/en/farm1.wav", "voice/en/pet0.wav"}));
    // The clip lists hold Spanish first and English second. Switching the language without a
    // reload moves the pick from pet0's English clip to its Spanish one, so the choice is made on
    // each call.
    Tumbalo::NewClass::Game::SetLanguageIndex(Tumbalo::NewClass::Language::Spanish);
    Thing().PlaySoundVoiceDrag();
    EXPECT_EQ(Said(), Lines{"voice/es/pet0.wav"});

    Thing().audioClipsDrag.clear();
    Thing().PlaySoundVoiceDrag();
    EXPECT_EQ(Said(), Lines{});
    EXPECT_EQ(Warnings(t), Lines{});
}

TEST_F(DraggableObjectTest, TheStartPlaceAndTheTargetMoveTheObjectOnlyOnceTheyAreSet) {
    Load("Spanish", "");
    // With neither a target nor a start place set, the event stays silent and the object stays at
    // the origin. The two calls together leave exactly one diagnostic.
    Thing().CallMoveToTargetEvent();
    EXPECT_EQ(Raised(), Lines{});
    Thing().SetInitialPosition();
    ExpectNear(t.Find("Thing").GetTransform().Position(), {0, 0, 0});
    EXPECT_EQ(Warnings(t).size(), 1u);

    engine::Transform& place = t.Find("Place").GetTransform();
    Thing().SetInitialPositionTransform(&place);
    Thing().SetTarget(&place);
    Thing().SetInitialPosition();
    ExpectNear(t.Find("Thing").GetTransform().Position(), {3, -2, 1});
    // The event's "$0" argument arrives as the name of the target, which gives the label
    // "move:Place".
    Thing().CallMoveToTargetEvent();
    EXPECT_EQ(Raised(), Lines{"move:Place"});
}

}  // namespace
}  // namespace test
