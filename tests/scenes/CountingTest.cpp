#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioService.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/minigames/drag_drop/CounterController.h"
#include "game/minigames/drag_drop/DragAndDropController.h"
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Json = nlohmann::json;
namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;

// The closeness the drop controller measures (directions from the world origin).
float Measure(Vector3 object, Vector3 target) {
    return (target.Normalized() - object.Normalized()).SqrMagnitude();
}

// A world point of the standard camera (100 pixels a unit, the origin in the middle) as pixels
// of the reference screen from its top left, as in input scripts.
Vector2 Pixel(Vector3 world) {
    return {960 + 100 * world.x, 540 - 100 * world.y};
}

// A round of the shipped scene: its start places and, per object in the game's order, the
// counter it is dropped on.
struct Round {
    std::string name;
    std::vector<Vector3> places;
    std::vector<std::pair<std::string, Vector3>> counters;  // name, where
};

// The rounds as the scene authors them, read from the loaded scene.
std::vector<Round> ReadRounds(TestWorld& t) {
    std::vector<Round> rounds;
    for (const char* name : {"Fruit", "Balls", "Animals"}) {
        Round round{name, {}, {}};
        engine::SceneObject& board = t.Find(name);
        for (int i = 0; i < board.ChildCount(); ++i) {
            engine::SceneObject& child = board.Child(i);
            if (child.Name() == "Places")
                for (int k = 0; k < child.ChildCount(); ++k)
                    round.places.push_back(child.Child(k).GetTransform().Position());
            if (child.GetComponent<dd::CounterController>())
                round.counters.emplace_back(child.Name(), child.GetTransform().Position());
        }
        rounds.push_back(round);
    }
    return rounds;
}

class CountingScene : public ::testing::Test {
protected:
    void Load(engine::SystemLanguage language) {
        t.world.GetService<engine::Device>().SetLanguageOverride(language);
        ASSERT_NE(t.LoadListedScene("Counting"), nullptr);
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    static Vector2 OnScreen(Vector2 fromTopLeft) { return {fromTopLeft.x, 1080 - fromTopLeft.y}; }
    std::string TextOf(const char* name) { return t.Find(name).GetComponent<engine::Text>()->text; }
    Lines Started() {
        auto& audio = t.world.GetService<engine::AudioService>();
        Lines started;
        for (const engine::PlaybackEntry& e : audio.Record())
            if (e.change == engine::PlaybackChange::Started)
                started.push_back(e.source + " " + e.clip);
        audio.ClearRecord();
        return started;
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const engine::Scene* scene : t.world.LoadedScenes())
            names.push_back(scene->Name());
        return names;
    }

    TestWorld t{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
};

// Where a child lets go decides a drop only by direction from the centre: the layout must make
// that mean "on the counter". A drop at a start place (a tap) never counts, nor does a drop on
// another counter, and a drop on the counter always does.
TEST_F(CountingScene, EachCounterOwnsADirectionThatNoStartPlaceAndNoOtherCounterShares) {
    Load(engine::SystemLanguage::Spanish);
    for (const Round& round : ReadRounds(t)) {
        SCOPED_TRACE(round.name);
        ASSERT_FALSE(round.places.empty());
        ASSERT_FALSE(round.counters.empty());
        for (const auto& [name, at] : round.counters) {
            const float accepted = t.Find(name).GetComponent<dd::CounterController>()->Distance();
            EXPECT_LE(Measure(at, at), accepted);
            // Its whole middle, a quarter of a unit around its centre, is accepted.
            for (Vector3 off : {Vector3{0.25f, 0, 0}, Vector3{-0.25f, 0, 0}, Vector3{0, 0.25f, 0}})
                EXPECT_LE(Measure(at + off, at), accepted) << name;
            for (const Vector3& place : round.places)
                EXPECT_GT(Measure(place, at), accepted) << name << " from a start place";
            for (const auto& [other, there] : round.counters)
                if (other != name) {
                    EXPECT_GT(Measure(there, at), accepted) << name << " " << other;
                }
        }
    }
}

TEST_F(CountingScene, TheLanguageToggleSwitchesTheTitleAndSaysTheInstructionAgainAtOnce) {
    Load(engine::SystemLanguage::Spanish);
    t.Advance(0.5);
    EXPECT_EQ(TextOf("TitleFruit"), "¡Mete todo en la cesta y cuenta!");
    Started();
    t.world.GetService<engine::Input>().Tap(OnScreen({1787, 133}));
    t.Step(3);
    EXPECT_EQ(TextOf("TitleFruit"), "Count them into the basket!");
    EXPECT_EQ(TextOf("Label"), "Well done!");
    const Lines started = Started();
    EXPECT_NE(
        std::find(started.begin(), started.end(), "/Say/VoiceFruit voice/en/title/countBasket.ogg"),
        started.end());
}

TEST_F(CountingScene, HomeLeadsToTheMainMenuAndTheArrowBackToThePlayMenu) {
    for (const auto& [tap, scene] : std::vector<std::pair<Vector2, std::string>>{
             {{133, 133}, "MainMenu"}, {{133, 327}, "PlayMenu"}}) {
        SCOPED_TRACE(scene);
        Load(engine::SystemLanguage::Spanish);
        t.Advance(0.5);
        t.world.GetService<engine::Input>().Tap(OnScreen(tap));
        t.Advance(1.0);
        const std::vector<std::string> loaded = Loaded();
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), scene), loaded.end());
        EXPECT_EQ(std::find(loaded.begin(), loaded.end(), "Counting"), loaded.end());
    }
}

// A screen where nothing moves costs nothing: once the things have come in and the hint is done,
// and again once a won round has given way to the next, no task, delay or animation is left.
TEST_F(CountingScene, AStillScreenLeavesNothingToRunBeforeAndAfterAWin) {
    Load(engine::SystemLanguage::Spanish);
    t.Advance(6.0);
    EXPECT_FALSE(t.world.HasScheduledWork());
    for (auto* counter : t.world.FindObjectsByType<dd::ACounter>())
        counter->SetComplete(true);
    t.world.FindFirstObjectByType<dd::SetupDragDropMiniGame>()->CheckCounter();
    t.Advance(3.0);
    EXPECT_TRUE(t.Find("Balls").ActiveSelf());
    EXPECT_TRUE(t.world.HasScheduledWork());  // the celebration, the new round coming in
    t.Advance(6.0);
    EXPECT_FALSE(t.world.HasScheduledWork());
}

// ---- The real app played to its wins -------------------------------------------------------

// A drag as a child makes it: press on the start place, five moves, release on the counter.
void AddDrag(Script& script, double& at, Vector3 from, Vector3 to) {
    const Vector2 a = Pixel(from), b = Pixel(to);
    script.Drag(at, {a.x, a.y}, {b.x, b.y}, 5, 0.05, 0.05);
    at += 0.35;
}

// Every start place of the round is dragged to `counter`, whatever stands there: the places are
// drawn at random, and a press on an empty place or a drop on another counter changes nothing.
void Sweep(Script& script, double at, const Round& round, Vector3 counter) {
    for (const Vector3& place : round.places)
        AddDrag(script, at, place, counter);
}

class CountingPlayed : public ::testing::TestWithParam<const char*> {
protected:
    static std::string Lang() { return GetParam(); }

    HeadlessRun Play() {
        TestWorld layout{{TUMBALO_ASSETS_DIR, TUMBALO_PACK_DIR}};
        layout.LoadListedScene("Counting");
        const std::vector<Round> rounds = ReadRounds(layout);
        // The fruit round needs two layouts of three, the balls one of four; the animals are
        // tried on each home in turn, a little over a second apart so that those sent back can
        // be picked up again. The celebration and the next round's arrival take about four
        // seconds.
        Script script;
        Sweep(script, 2.0, rounds[0], rounds[0].counters[0].second);
        Sweep(script, 6.5, rounds[0], rounds[0].counters[0].second);
        Sweep(script, 13.5, rounds[1], rounds[1].counters[0].second);
        for (std::size_t k = 0; k < rounds[2].counters.size(); ++k)
            Sweep(script, 21.0 + 2.5 * static_cast<double>(k), rounds[2],
                  rounds[2].counters[k].second);
        for (const Json& action : script.Actions())
            if (action.contains("release")) releases.push_back(action["at"]);
        HeadlessRun run = RunHeadless(
            "--scene Counting --seconds 33 --every 0.5 --seed 7 --lang " + Lang(), script);
        EXPECT_EQ(run.status, 0) << run.folder;
        return run;
    }
    // The script's releases, in order: when the game took each finger off.
    double ReleaseBefore(double time) const {
        double last = -1;
        for (const double at : releases)
            if (at <= time) last = at;
        return last;
    }

    std::vector<double> releases;
};

// The colour at a reference-screen pixel of the screenshot taken at `time`.
std::array<int, 3> ColourAt(const HeadlessRun& played, double time, Vector2 pixel) {
    const Rgb p =
        played.ScreenshotAt(time).At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return {p.r, p.g, p.b};
}

TEST_P(CountingPlayed, ThreeRoundsAreWonByDraggingWithCountsPraiseAndTheNextRoundByItself) {
    const HeadlessRun played = Play();
    const std::string title = "voice/" + Lang() + "/title/";
    Lines voice, warnings;
    std::vector<double> wins, instructions, wonEvents;
    std::map<std::string, int> pickedUp;  // the animals' names said at a pick-up
    Lines refused;                        // the red ticks, by object
    for (const Json& line : played.trace) {
        if (line["event"] == "log" && line["level"] != "debug")
            warnings.push_back(line["text"].get<std::string>());
        if (line["event"] == "game_event" && line["name"] == "activity_won") {
            EXPECT_EQ(line["value"], "Counting");
            wonEvents.push_back(line["time"]);
        }
        if (line["event"] != "clip_started") continue;
        const std::string source = line["source"], clip = line["clip"];
        const double time = line["time"];
        // A press on an empty place is answered with the round's instruction: not counted here.
        const bool hint = source.rfind("/Say/", 0) == 0 && played.PressedNothingIn(line["frame"]);
        if (source == "/CountVoice" || (source.rfind("/Say/", 0) == 0 && !hint) ||
            source == "/Praise")
            voice.push_back(clip.substr(title.size()));
        if (clip.rfind("voice/", 0) == 0) {
            EXPECT_EQ(clip.rfind("voice/" + Lang() + "/", 0), 0u) << clip << " in another language";
        }
        if (source == "/Fanfare") wins.push_back(time);
        if (source.rfind("/Say/", 0) == 0 && !hint) instructions.push_back(time);
        if (source.rfind("/Animals/", 0) == 0 && clip.rfind("voice/", 0) == 0) ++pickedUp[source];
        if (clip == "effects/wrong.ogg") {
            refused.push_back(source.substr(0, source.find('/', 1)));
            EXPECT_LT(time - ReleaseBefore(time), 0.1) << source << " told late";
        }
    }
    // An animal let go at another home is told at once; the basket and the bucket take all.
    EXPECT_FALSE(refused.empty());
    EXPECT_EQ(std::count(refused.begin(), refused.end(), "/Animals"),
              static_cast<std::ptrdiff_t>(refused.size()));
    EXPECT_EQ(warnings, Lines{});
    const std::string c = "count_";
    EXPECT_EQ(voice,
              (Lines{"countBasket.ogg", c + "1.ogg",    c + "2.ogg", c + "3.ogg",
                     c + "4.ogg",       c + "5.ogg",    c + "6.ogg", "wellDone.ogg",  // one round
                     "countBalls.ogg",  c + "1.ogg",    c + "2.ogg", c + "3.ogg",
                     c + "4.ogg",       "wellDone.ogg",  // two
                     "animalHomes.ogg", c + "1.ogg",    c + "2.ogg", c + "3.ogg",
                     "wellDone.ogg",  // three, and the first again
                     "countBasket.ogg"}));
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wonEvents, wins);  // each round won is a local game event too
    ASSERT_EQ(instructions.size(), 4u);
    for (std::size_t k = 0; k < wins.size(); ++k)  // a short celebration, then the next round
        EXPECT_LT(instructions[k + 1] - wins[k], 3.0) << "round " << k;
    // Each animal says its name when it is picked up, and is picked up until it is home.
    EXPECT_EQ(pickedUp.size(), 3u);

    // The screen shows each round's counters, and the banner during a celebration.
    const auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - want[i]) > 40) return false;
        return true;
    };
    const std::array<int, 3> barnRed{0xD8, 0x43, 0x35}, bannerYellow{0xFD, 0xD8, 0x35};
    const Vector2 barnWall = Pixel({-6.2f, -2.8f, 0}) + Vector2{-100, 100};
    EXPECT_TRUE(near(ColourAt(played, 21.0, barnWall), barnRed));
    EXPECT_FALSE(near(ColourAt(played, 5.0, barnWall), barnRed));
    const double celebration = std::ceil(wins[0] * 2.0) / 2.0 + 0.5;
    EXPECT_TRUE(near(ColourAt(played, celebration, {960, 560}), bannerYellow));
    EXPECT_FALSE(near(ColourAt(played, 5.0, {960, 560}), bannerYellow));
}

INSTANTIATE_TEST_SUITE_P(Languages, CountingPlayed, ::testing::Values("es", "en"));

}  // namespace
}  // namespace test
