/*
 * Asks a test world for scene loads and unloads, steps it frame by frame, and checks which scenes
 * stand afterwards. Results are read from the scene names, from the journal, where test components
 * write lines such as "menu.Awake", and from the diagnostic lines. LoadScene and the asynchronous
 * calls take effect while the world steps, so those tests ask, step and then look, whereas
 * LoadSceneImmediately and LoadSceneFromText have done their work on return. One test follows an
 * asset reference through load, instances and release.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

class SceneManagerTest : public ::testing::Test {
protected:
    // Each test starts with the scene Boot loaded, and the journal is emptied so that lines
    // written during this load can't satisfy a later check.
    SceneManagerTest() {
        t.LoadListedScene("Boot");
        Journal().clear();
    }
    // Matches a whole line anywhere in the journal; it says nothing of order or of how often the
    // line occurs.
    bool Has(const std::string& line) const {
        return std::find(Journal().begin(), Journal().end(), line) != Journal().end();
    }
    // Keeps the order of LoadedScenes, so comparing with a list checks the order of the scenes as
    // well as their names.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (engine::Scene* s : t.world.LoadedScenes())
            names.push_back(s->Name());
        return names;
    }
    TestWorld t{{FixturesDir() / "engine/assets/fixtures/scene_manager"}};
    // Refers into the world above, so it must stay declared after t: members are initialised in
    // the order of their declaration.
    engine::SceneManager& scenes = t.world.Scenes();
};

TEST_F(SceneManagerTest, ALoadAskedAtOnceReplacesTheScenesAtTheEndOfThatFrame) {
    // A load asked inside the frame (here by the caller, before stepping) happens at its end.
    scenes.LoadScene("Menu");
    EXPECT_EQ(SceneNames(), (Lines{"Boot"}));
    t.Step();
    EXPECT_EQ(SceneNames(), (Lines{"Menu"}));
    EXPECT_TRUE(Has("game.OnDestroy"));
    EXPECT_TRUE(Has("menu.Awake"));
    EXPECT_FALSE(Has("menu.Start"));  // created, and started before the next frame's Update
    t.Step();
    EXPECT_TRUE(Has("menu.Start"));
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveStayThroughSingleLoads) {
    t.world.DontDestroyOnLoad(t.Find("Game"));
    scenes.LoadScene("Menu");
    t.Step();
    // The marked object now sits in a persistent scene of its own, which comes before the loaded
    // one.
    EXPECT_EQ(SceneNames(), (Lines{"DontDestroyOnLoad", "Menu"}));
    EXPECT_FALSE(Has("game.OnDestroy"));
    EXPECT_TRUE(Has("boot.OnDestroy"));
    // Searches see the persistent scene first.
    EXPECT_EQ(t.world.FindFirstObjectByType<Probe>()->tag, "game");
}

TEST_F(SceneManagerTest, AnAsynchronousLoadCompletesOnALaterFrameAndReportsDoneFromThen) {
    engine::AsyncOperation op;
    t.world.CreateObject("Asker").AddComponent<Probe>().StartTask([&]() -> engine::FrameTask {
        co_await engine::NextFrame();
        op = scenes.LoadSceneAsync("Menu");  // asked inside frame 1
    });
    t.Step();
    EXPECT_TRUE(op.IsValid());
    // A load asked while a frame is running waits for a later one: after the first step the handle
    // is valid but not done and Boot still stands, and the second step puts Menu in its place.
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(SceneNames(), (Lines{"Boot"}));
    t.Step();
    EXPECT_TRUE(op.Succeeded());
    EXPECT_EQ(SceneNames(), (Lines{"Menu"}));
}

TEST_F(SceneManagerTest, AdditiveLoadsAddAndAsynchronousUnloadsRemove) {
    scenes.LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
    t.Step(2);
    EXPECT_EQ(SceneNames(), (Lines{"Boot", "Extra"}));
    // Adding a scene leaves the active one as it was.
    EXPECT_EQ(t.world.ActiveScene()->Name(), "Boot");
    engine::AsyncOperation unload = scenes.UnloadSceneAsync("Boot");
    t.Step(2);
    EXPECT_TRUE(unload.Succeeded());
    EXPECT_EQ(SceneNames(), (Lines{"Extra"}));
}

TEST_F(SceneManagerTest, AnUnknownSceneNameIsReportedAndItsOperationEndsUnsuccessful) {
    engine::AsyncOperation op = scenes.LoadSceneAsync("Nowhere");
    t.Step(2);
    // A failed operation still becomes done, so code waiting on IsDone doesn't wait for ever;
    // success has to be asked separately.
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{"scenes/index.json: no scene named 'Nowhere' in the scene list"}));
    EXPECT_EQ(SceneNames(), (Lines{"Boot"}));
}

TEST_F(SceneManagerTest, AListThatCannotBeReadKeepsTheListItHadAndSaysWhy) {
    struct Case {
        const char* file;
        const char* diagnostic;  // the start of the one line expected
    } cases[] = {
        {"lists/absent.json", "lists/absent.json: no scene list"},
        {"lists/malformed.json", "lists/malformed.json: malformed JSON at line 2, column 53"},
        {"lists/not_a_list.json",
         "lists/not_a_list.json: the scene list is an object with a \"scenes\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The diagnostics pile up over the rounds, so each round counts from what the earlier ones
        // left and expects just one line more.
        const std::size_t before = t.DiagnosticLines().size();
        EXPECT_FALSE(scenes.LoadSceneList(c.file));
        const Lines lines = t.DiagnosticLines();
        ASSERT_EQ(lines.size(), before + 1);
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test and the rest of the message may vary.
        EXPECT_EQ(lines.back().rfind(c.diagnostic, 0), 0u) << lines.back();
        ASSERT_EQ(scenes.SceneList().size(), 3u);  // the fixture's index.json, as before
        EXPECT_EQ(scenes.SceneList()[0].name, "Boot");
    }
}

TEST_F(SceneManagerTest, ListEntriesArriveInOrderWithEachProblemNamed) {
    // Problems in single entries don't make the load fail. The malformed entry 1 is dropped, while
    // the repeated name in entry 3 and the missing file in entry 4 are reported but stay listed,
    // so entries 0, 2, 3 and 4 remain.
    ASSERT_TRUE(scenes.LoadSceneList("lists/entries.json"));
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{"lists/entries.json: scenes[1]: expected { \"name\": ..., \"file\": ... }",
                     "lists/entries.json: scenes[3]: scene 'Menu' is listed twice",
                     "lists/entries.json: scenes[4]: no scene file 'scenes/nowhere.json'"}));
    Lines listed;
    for (const engine::SceneListEntry& e : scenes.SceneList())
        listed.push_back(e.name + "=" + e.file);
    EXPECT_EQ(listed, (Lines{"Menu=scenes/menu.json", "Boot=scenes/boot.json",
                             "Menu=scenes/extra.json", "Nowhere=scenes/nowhere.json"}));
    // The first of two entries of one name is the one loaded.
    ASSERT_NE(scenes.LoadSceneImmediately("Menu"), nullptr);
    EXPECT_EQ(t.world.ActiveScene()->File(), "scenes/menu.json");
}

TEST_F(SceneManagerTest, ReferencesLoadOnceCreateInstancesLaterAndReleaseThemOneByOne) {
    engine::AssetStore& assets = t.world.Assets();
    const engine::AssetReference screen{"templates/screen.json"};
    engine::AsyncOperation load = assets.LoadReferenceAsync(screen);
    EXPECT_TRUE(assets.HasLoad(screen));
    EXPECT_EQ(assets.LoadReferenceAsync(screen).Result(), load.Result());  // the same load
    t.Step();
    ASSERT_TRUE(load.Succeeded());
    EXPECT_NE(load.Result(), nullptr);

    engine::AsyncOperation first = assets.InstantiateAsync(screen);
    engine::AsyncOperation second = assets.InstantiateAsync(screen);
    // An instance is created during a step, so the result is null until then.
    EXPECT_EQ(first.Result(), nullptr);
    t.Step();
    ASSERT_TRUE(first.Succeeded() && second.Succeeded());
    EXPECT_EQ(assets.InstanceCount(screen), 2);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "screen.Awake"), 2);
    // The result has a more general type and the cast gives null for anything but a scene object,
    // so it is checked before use.
    auto* instance = dynamic_cast<engine::SceneObject*>(first.Result());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetScene(), t.world.ActiveScene());

    // The count falls from 2 to 1 at once, without a step; don't use the instance pointer after
    // this call.
    assets.ReleaseInstance(*instance);
    EXPECT_EQ(assets.InstanceCount(screen), 1);
    EXPECT_EQ(first.Result(), nullptr);  // the released instance reads as gone
    // One instance is still counted here: a load can be released before its last instance is.
    assets.ReleaseLoad(screen);
    EXPECT_FALSE(assets.HasLoad(screen));

    engine::AsyncOperation missing = assets.InstantiateAsync({"templates/none.json"});
    t.Step();
    EXPECT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Succeeded());
}

// Additive loads pile up to a bound on scenes loaded at once; past it a load is refused, once said.
TEST_F(SceneManagerTest, AdditiveLoadsStopAtTheBoundOnScenesLoadedAtOnce) {
    // The bound is 16 and Boot already takes one place, so S0 to S14 fit. The loop asks for 18
    // scenes, which leaves S15, S16 and S17 to be refused with one line each.
    for (int i = 0; i < engine::SceneManager::kMaxLoadedScenes + 2; ++i)
        scenes.LoadSceneFromText("S" + std::to_string(i), R"({ "objects": [] })", "s.json",
                                 engine::LoadSceneMode::Additive);
    EXPECT_EQ(static_cast<int>(t.world.LoadedScenes().size()),
              engine::SceneManager::kMaxLoadedScenes);
    EXPECT_EQ(
        t.DiagnosticLines(),
        (Lines{"s.json: 16 scenes are loaded, as many as may be at once: 'S15' is not added",
               "s.json: 16 scenes are loaded, as many as may be at once: 'S16' is not added",
               "s.json: 16 scenes are loaded, as many as may be at once: 'S17' is not added"}));
}

}  // namespace
}  // namespace test
