/*
 * Checks the counters that tell when a count has reached its limit, and the voice that speaks the
 * count in the current language. The fixture builds one scene from JSON with an event log, two
 * kinds of counter and a voice, and the tests call these components directly. Results come back
 * through two draining readers: Raised empties the event log and Spoken empties the audio record,
 * so a call shows what happened since the one before. Load has to run before a test looks up an
 * object of the scene.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioService.h"
#include "game/minigames/drag_drop/CountObjectAudio.h"
#include "game/minigames/drag_drop/CounterController.h"
#include "game/minigames/drag_drop/CounterObject.h"
#include "game/minigames/drag_drop/CounterObjectListener.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/minigames/drag_drop/DragDropFixture.h"

namespace test {
namespace {

using namespace drag_drop;
namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;

// The count words of one language, inline: one, two, three.
std::string Words(const std::string& lang) {
    // The text is the same for both languages and only the clip path differs: "es" gives
    // voice/es/one.wav, "en" gives voice/en/one.wav. That path is how a test tells which language
    // was spoken.
    std::string titles;
    for (const char* word : {"one", "two", "three"})
        titles += std::string(titles.empty() ? "" : ", ") +
                  R"({ "type": "Tumbalo::NewClass::TitleData", "text": ")" + word +
                  R"(", "audio": "voice/)" + lang + "/" + word + R"(.wav" })";
    return R"({ "type": "Tumbalo::NewClass::TitleDataArray", "titles": [ )" + titles + " ] }";
}

class CountersTest : public ::testing::Test {
protected:
    // The body runs after t has been built but before a test calls Load, whose scene names
    // Test::EventLog.
    CountersTest() { RegisterEventsTestTypes(); }

    // voiceFields is pasted straight after the "audioSource" value, so it must be empty or begin
    // with a comma.
    void Load(const std::string& language, const std::string& voiceFields) {
        t.LoadScene("{ \"objects\": [ " + GameObject(language) + R"(,
          { "name": "Log", "id": "log", "components": [ { "type": "Test::EventLog" } ] },
          { "name": "Object", "components": [
              { "type": "Tumbalo::NewClass::DragAndDropMiniGames::CounterObject", "limit": 3,
                "EventComplete": [ )" +
                    Hit("complete") + R"( ] } ] },
          { "name": "Controller", "components": [
              { "type": "Tumbalo::NewClass::DragAndDropMiniGames::CounterController", "limit": 1 } ] },
          { "name": "Voice", "components": [ { "type": "engine::AudioSource" },
              { "type": "Tumbalo::NewClass::DragAndDropMiniGames::CountObjectAudio",
                "audioSource": "." )" +
                    voiceFields + " } ] } ] }");
        // A fatal assertion ends just this helper, so after a scene with diagnostics the calling
        // test still runs on.
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    template <class T>
    T& Get(const char* object) {
        // The object must be in the loaded scene and carry a T, since the result is dereferenced
        // directly. T may be a base class: ACounter finds either counter.
        return *t.Find(object).GetComponent<T>();
    }
    Lines Raised() {
        Lines labels;
        // The exchange takes the lines and leaves the log empty. Each line is cut at its first
        // '@', which leaves the label given to Hit; a line without one is kept whole, because find
        // then returns npos.
        for (const std::string& line :
             std::exchange(t.Find("Log").GetComponent<EventLog>()->lines, {}))
            labels.push_back(line.substr(0, line.find('@')));
        return labels;
    }
    Lines Spoken() {
        Lines clips;
        // Entries for other changes are passed over, so a clip is listed when it starts and not
        // again when it ends.
        for (const engine::PlaybackEntry& e : audio.Record())
            if (e.change == engine::PlaybackChange::Started) clips.push_back(e.clip);
        audio.ClearRecord();
        return clips;
    }

    TestWorld t{{Media()}};
    // Taken from t.world, so it must stay declared after t: members are initialised in declaration
    // order.
    engine::AudioService& audio = t.world.GetService<engine::AudioService>();
};

TEST_F(CountersTest, ACounterObjectIsCompleteFromItsLimitOnAndSaysSoOnEveryCheck) {
    Load("Spanish", "");
    // Through the listener, as a screen's objects reach it.
    auto& listener = t.world.CreateObject("Relay").AddComponent<dd::CounterObjectListener>();
    // Nothing here assigns counterObject; the listener has found the scene's counter by the time
    // it is added.
    ASSERT_EQ(listener.counterObject.Get(), &Get<dd::CounterObject>("Object"));
    const dd::CounterObject& counter = Get<dd::CounterObject>("Object");
    // Goes one past the limit of 3: counts 1 and 2 raise nothing, 3 and 4 raise one event each.
    // Raised drains the log, so the fourth pass cannot be satisfied by the third's event.
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE("count " + std::to_string(count));
        listener.IncreaseCount();
        listener.CheckComplete();
        EXPECT_EQ(counter.Complete(), count >= 3);
        EXPECT_EQ(Raised(), count >= 3 ? Lines{"complete"} : Lines{});
    }
    listener.ResetCounter();
    EXPECT_EQ(counter.Counter(), 0);
    EXPECT_FALSE(counter.Complete());
}

// Both counters a game resets must start clean: a complete counter left complete would make the
// game's reset wait for ever.
TEST_F(CountersTest, AResetClearsTheCountAndTheCompletionOfEitherCounter) {
    Load("Spanish", "");
    for (const char* name : {"Object", "Controller"}) {
        SCOPED_TRACE(name);
        dd::ACounter& counter = Get<dd::ACounter>(name);
        // Five is above both limits, 3 for Object and 1 for Controller, so one value completes
        // either counter.
        counter.SetCounter(5);
        counter.CheckComplete();
        ASSERT_TRUE(counter.Complete());
        counter.ResetCounter();
        EXPECT_EQ(counter.Counter(), 0);
        EXPECT_FALSE(counter.Complete());
    }
    Raised();
    dd::CounterController& controller = Get<dd::CounterController>("Controller");
    controller.CheckComplete();
    EXPECT_FALSE(controller.Complete());  // 0 of 1, and no event of its own
}

// language is what the scene's game object is given; lang is the clip folder expected to be heard
// for it.
struct VoiceCase {
    const char* name;
    const char* language;
    const char* lang;
};

// GoogleTest finds this through the argument's namespace and shows the name in its output instead
// of the raw bytes of the struct.
void PrintTo(const VoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenCount : public CountersTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(SpokenCount, TheCountWordsWrapAroundAfterTheLimitInTheCurrentLanguage) {
    const VoiceCase& c = GetParam();
    // The order matters: the entry is picked by language, with English at index 1, as the warning
    // in the last test shows.
    Load(c.language,
         ", \"limit\": 3, \"numbersAudioArray\": [ " + Words("es") + ", " + Words("en") + " ]");
    dd::CountObjectAudio& voice = Get<dd::CountObjectAudio>("Voice");
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        // Speaking comes before counting, so the first word belongs to position 0. The positions
        // spoken are 0, 1, 2, 0, while counts holds the value after each step: 1, 2, then 0 on
        // reaching the limit of 3, then 1.
        voice.PlayVoiceCounter();
        voice.IncreaseCount();
        counts.push_back(voice.counter);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1}));
    const std::string v = std::string("voice/") + c.lang + "/";
    EXPECT_EQ(Spoken(), (Lines{v + "one.wav", v + "two.wav", v + "three.wav", v + "one.wav"}));
    // The counter stands at 1 here, so without the reset the next word would be "two".
    voice.ResetCounter();
    voice.PlayVoiceCounter();
    EXPECT_EQ(Spoken(), Lines{v + "one.wav"});
    EXPECT_EQ(Warnings(t), Lines{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Languages, SpokenCount, ::testing::Values(
    VoiceCase{"Spanish", "Spanish", "es"},
    VoiceCase{"English", "English", "en"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CountersTest, ACountPastItsWordsSaysNothingAndOneLineTellsWhy) {
    // Four count words asked for, three given.
    Load("English",
         ", \"limit\": 4, \"numbersAudioArray\": [ " + Words("es") + ", " + Words("en") + " ]");
    dd::CountObjectAudio& voice = Get<dd::CountObjectAudio>("Voice");
    // Under a limit of 4, three steps reach 3 without wrapping, one past the last title index of
    // 2.
    for (int i = 0; i < 3; ++i)
        voice.IncreaseCount();
    // Called twice to show that the warning is given once and not per call.
    voice.PlayVoiceCounter();
    voice.PlayVoiceCounter();
    EXPECT_EQ(Spoken(), Lines{});
    EXPECT_EQ(Warnings(t),
              Lines{"Test.json: /Voice: Tumbalo::NewClass::DragAndDropMiniGames::CountObjectAudio: "
                    "numbersAudioArray[1] needs a word for count position 3 but has 3 titles; "
                    "the count is not spoken"});
}

}  // namespace
}  // namespace test
