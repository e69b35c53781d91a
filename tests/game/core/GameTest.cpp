/*
 * Checks that one Game lives through scene loads while duplicates are removed, that language
 * access copes with a missing Game or bad data, and that a SingletonDataAsset is found only when
 * exactly one is loaded. Evidence comes from three places: the captured log, the journal that
 * probes write as their creation steps run, and the probes still alive in the world.
 * Game::instance and Settings::Instance() are reached statically, so the order of loads and
 * accesses within a test decides what they return.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "game/core/Game.h"
#include "game/core/SingletonDataAsset.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Tumbalo::NewClass::Game;
using Tumbalo::NewClass::Language;

// A data asset meant to exist once.
class Settings : public Tumbalo::NewClass::SingletonDataAsset<Settings> {
public:
    std::string label;
    static void Describe(engine::TypeBuilder<Settings>& t) { t.Field("label", &Settings::label); }
};

class GameTest : public ::testing::Test {
protected:
    // The registered name also ends the error lines that Settings::Instance() logs, so the
    // expected texts below depend on it.
    GameTest() { engine::TypeRegistry::DataAsset<Settings>("Test::Settings"); }

    // Counts whole lines equal to the text over the entire log, so the number grows through a test
    // and is not per step.
    long Count(const std::string& line) const {
        const Lines lines = t.LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
    // Counts probes that exist now, whereas Journaled counts steps that once ran. A probe created
    // and then destroyed would show only in the journal, so the duplicate test needs both.
    long Probes(const std::string& tag) const {
        const auto all = t.world.FindObjectsByType<Probe>(true);
        return std::count_if(all.begin(), all.end(), [&](Probe* p) { return p->tag == tag; });
    }
    long Journaled(const std::string& line) const {
        return std::count(Journal().begin(), Journal().end(), line);
    }

    TestWorld t{{FixturesDir() / "game/core/fixtures"}};
    engine::SceneManager& scenes = t.world.Scenes();
};

TEST_F(GameTest, TheFirstGameSurvivesLoadsAndEachDuplicateGoesAtOnceWithItsObject) {
    t.LoadListedScene("Boot");
    // Kept to compare with later: after the reloads the instance must be this same object, not an
    // equal replacement.
    Game* first = Game::instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetSceneObject().GetScene()->IsPersistent());
    EXPECT_EQ(Game::LanguageIndex(), Language::English);

    for (int load = 1; load <= 2; ++load) {
        scenes.LoadScene("Boot");
        t.Step();
        // The count adds up over the loop: 1 after the first reload, 2 after the second, one line
        // for each duplicate.
        EXPECT_EQ(Count("Destruir"), load);
    }
    EXPECT_EQ(Game::instance.Get(), first);
    EXPECT_EQ(t.world.FindObjectsByType<Game>(true), std::vector<Game*>{first});
    // The duplicates' companions went with their objects before they were even created.
    EXPECT_EQ(Journaled("game.Awake"), 1);
    EXPECT_EQ(Probes("game"), 1);
    // So did everything beneath them: no creation step ran on any part of a duplicate.
    EXPECT_EQ(Journaled("beneath.Awake"), 1);
    EXPECT_EQ(Journaled("beneath.OnEnable"), 1);
    EXPECT_EQ(Probes("beneath"), 1);
    // The probe tagged boot wakes with each of the three loads, the first and two reloads. This
    // shows that the scene really was loaded again while the counts above stayed at 1.
    EXPECT_EQ(Journaled("boot.Awake"), 3);
    EXPECT_EQ(Game::LanguageIndex(), Language::English);

    // The static setter writes through to the data asset of the living Game, where the next line
    // reads it back.
    Game::SetLanguageIndex(Language::Spanish);
    EXPECT_EQ(Game::GetGameData()->LanguageIndex(), Language::Spanish);
}

TEST_F(GameTest, TheLoggerSwitchDecidesWhetherLaterDebugLinesAreWritten) {
    struct Case {
        bool logEnabled;
        long destruirLines;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.logEnabled);
        // A world of its own for each case, beside the fixture's t, so neither the switch nor the
        // Game of one case is carried into the next.
        TestWorld w{{FixturesDir() / "game/core/fixtures"}};
        const std::string scene = std::string(R"({ "objects": [
            { "name": "Logger", "components": [ { "type": "DebugLogger", "logEnabled": )") +
                                  (c.logEnabled ? "true" : "false") + R"( } ] },
            { "name": "Game", "components": [ { "type": "Tumbalo::NewClass::Game" },
                                              { "type": "Test::Probe", "tag": "game" } ] } ] })";
        // The first load brings the switch and the Game; the second brings a duplicate, whose
        // removal is what may log the line. With true that gives 1 line, with false 0.
        w.LoadScene(scene);
        w.LoadScene(scene);
        const Lines lines = w.LogLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Destruir"), c.destruirLines);
        EXPECT_EQ(w.world.FindObjectsByType<Game>(true).size(),
                  1u);  // the duplicate goes either way
    }
}

TEST_F(GameTest, LanguageReadsAndWritesWithoutAUsableGameDataDoNothingHarmful) {
    // No Game yet.
    EXPECT_EQ(Game::LanguageIndex(), Language::Spanish);
    // With no Game there is nowhere to keep the value: the write is dropped with no more than a
    // warning.
    Game::SetLanguageIndex(Language::English);
    EXPECT_EQ(Game::GetGameData(), nullptr);

    // A Game whose data holds a value that is no language reads as Spanish.
    t.LoadScene(R"({ "objects": [ { "name": "Game", "components": [
        { "type": "Tumbalo::NewClass::Game", "gameData": "data/bad_language.json" } ] } ] })");
    EXPECT_EQ(Game::LanguageIndex(), Language::Spanish);
    // A refused value must not block later writes: English, set right after it, is read back.
    Game::SetLanguageIndex(static_cast<Language>(5));
    Game::SetLanguageIndex(Language::English);
    EXPECT_EQ(Game::LanguageIndex(), Language::English);
    // The captured log covers both halves of the test, without a Game and with one; its four
    // entries are all warnings, so none of these calls counts as an error.
    ASSERT_EQ(engine::Log::Captured().size(), 4u);
    for (const engine::LogEntry& entry : engine::Log::Captured())
        EXPECT_EQ(entry.level, engine::LogLevel::Warning) << entry.text;
}

TEST_F(GameTest, ASingleDataAssetIsFoundOnceAndRememberedNoneOrSeveralAreReportedEveryTime) {
    engine::AssetStore& assets = t.world.Assets();
    // Asked twice because a failed search is not remembered: each access searches again and logs
    // again.
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_EQ(t.LogLines(),
              (Lines{"Error lenght is 0 ofTest::Settings", "Error lenght is 0 ofTest::Settings"}));

    auto* a = dynamic_cast<Settings*>(assets.LoadDataAsset("data/settings_a.json"));
    ASSERT_NE(a, nullptr);
    // The earlier failures do not stick either: as soon as one asset is loaded, the next access
    // finds it.
    EXPECT_EQ(Settings::Instance(), a);
    EXPECT_TRUE(a->IsKeptLoaded());
    // Remembered: a second asset loaded later is not searched for.
    ASSERT_NE(assets.LoadDataAsset("data/settings_b.json"), nullptr);
    EXPECT_EQ(Settings::Instance(), a);
    // Still the two lines from the start, so neither the successful accesses nor the second asset
    // added a message.
    EXPECT_EQ(t.LogLines().size(), 2u);
}

TEST_F(GameTest, TwoLoadedSingleDataAssetsGiveNothingOnEveryAccess) {
    engine::AssetStore& assets = t.world.Assets();
    // Both assets are loaded before the first access, so nothing is remembered yet. The search
    // then meets two and returns null instead of choosing one, unlike the test above, where the
    // first was already held.
    assets.LoadDataAsset("data/settings_a.json");
    assets.LoadDataAsset("data/settings_b.json");
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_EQ(Settings::Instance(), nullptr);
    EXPECT_EQ(t.LogLines(), (Lines{"Error lenght is greater than 1 ofTest::Settings",
                                   "Error lenght is greater than 1 ofTest::Settings"}));
}

}  // namespace
}  // namespace test
