/*
 * Follows a scene change from the call that asks for it to the scenes that end up loaded.
 * SceneEvents raises an event with a pair of scene names, SceneEventsListener passes calls on to
 * the hub it found, and SceneLoader turns such a pair into loads and unloads, some spread over
 * frames by tasks. The first tests read the journal of bound probes or count calls; the later ones
 * step the world and compare scene names, running tasks and the background loading priority, where
 * the exact number of steps matters.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneManager.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneEvents.h"
#include "game/core/SceneEventsListener.h"
#include "game/core/SceneLoader.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using engine::Str;
using engine::ThreadPriority;
using Tumbalo::NewClass::SceneEvents;
using Tumbalo::NewClass::SceneEventsListener;
using Tumbalo::NewClass::SceneLoader;

// One row per route: the operation to call, the event it must raise, and the two names that event
// must carry, first the scene shown and then the scene left. The second name is empty where no
// scene is left.
struct Route {
    const char* operation;
    const char* event;
    const char* shown;
    const char* left;
};

// Each scene name field holds its own name without "Name", so a pair reads as the route.
constexpr Route kRoutes[] = {
    {"CallIntroEvent", "introEvent", "intro", ""},
    {"CallMainMenuEvent", "mainMenuEvent", "mainMenu", "intro"},
    {"CallMainToLearnMenuEvent", "mainTolearnMenuEvent", "learnMenu", "mainMenu"},
    {"CallMiniGameToLearnMenuEvent", "minigameTolearnMenuEvent", "learnMenu", "mainMenu"},
    {"CallLearnVowelsEvent", "learnVowelsEvent", "learnVowels", "learnMenu"},
    {"CallLearnAlphabetEvent", "learnAlphabetEvent", "learnAlphabet", "learnMenu"},
    {"CallLearnNumberEvent", "learnNumberEvent", "learnNumber", "learnMenu"},
    {"CallLearnColorsEvent", "learnColorsEvent", "learnColors", "learnMenu"},
    {"CallLearnAnimalsEvent", "learnAnimalsEvent", "learnAnimals", "learnMenu"},
    {"CallLearnSizeEvent", "learnSizeEvent", "learnSize", "learnMenu"},
    {"CallLearnShapesEvent", "learnShapesEvent", "learnShapes", "learnMenu"},
    {"CallLearnMusicEvent", "learnMusicEvent", "learnMusic", "learnMenu"},
    {"CallPracticeMenuEvent", "practiceMenuEvent", "practiceMenu", "mainMenu"},
    {"CallPlayMenuEvent", "playMenuEvent", "playMenu", "mainMenu"},
};

// Thirteen names serve fourteen routes, because learnMenu is shown by two of them.
constexpr const char* kNames[] = {"intro",         "mainMenu",    "learnMenu",   "learnVowels",
                                  "learnAlphabet", "learnNumber", "learnColors", "learnAnimals",
                                  "learnSize",     "learnShapes", "learnMusic",  "practiceMenu",
                                  "playMenu"};

// A hub whose every event is bound to its own probe (tagged with the event's name), and a
// listener beside it.
std::string RoutesScene() {
    // The object is left open here: each loop adds members that begin with a comma, and the
    // closing brace comes with the final text.
    std::string hub = R"({ "type": "Tumbalo::NewClass::SceneEvents")";
    for (const char* name : kNames)
        hub += Str(", \"", name, "Name\": \"", name, "\"");
    std::string probes;
    for (const Route& r : kRoutes) {
        // The arguments $0 and $1 hand the event's own pair to the probe. The vowels route, for
        // example, is journaled as learnVowelsEvent.Pair(learnVowels,learnMenu).
        hub += Str(", \"", r.event, "\": [ { \"target\": \"#", r.event,
                   "\", \"component\": \"Test::Probe\", \"call\": \"Pair\", "
                   "\"args\": [\"$0\", \"$1\"] } ]");
        probes += Str(", { \"name\": \"", r.event, "\", \"id\": \"", r.event,
                      "\", \"components\": [ { \"type\": \"Test::Probe\", \"tag\": \"", r.event,
                      "\" } ] }");
    }
    return Str(R"({ "objects": [ { "name": "Hub", "components": [ )", hub, R"( } ] },
        { "name": "Screen", "components": [ { "type": "SceneEventsListener" } ] })",
               probes, "] }");
}

// Calls an operation by its registered name, so it also proves that scene data can bind it. Since
// typeid of a reference gives the object's actual type, one helper serves both the hub and the
// listener.
void Call(engine::SceneComponent& component, const std::string& operation) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(component));
    ASSERT_NE(type, nullptr);
    const engine::OperationInfo* op = type->FindOperation(operation, 0);
    ASSERT_NE(op, nullptr) << type->Name() << " has no bindable " << operation;
    op->Invoke(component, {});
}

class SceneFlowTest : public ::testing::Test {
protected:
    // The order is that of LoadedScenes, and the tests compare it as well as the names.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (engine::Scene* s : t.world.LoadedScenes())
            names.push_back(s->Name());
        return names;
    }
    ThreadPriority Priority() { return t.world.Scenes().BackgroundLoadingPriority(); }

    TestWorld t{{FixturesDir() / "game/core/fixtures"}};
};

TEST_F(SceneFlowTest, EveryRouteRaisesItsOwnEventWithItsPairFromTheHubAndFromTheListener) {
    t.LoadScene(RoutesScene());
    ASSERT_EQ(t.DiagnosticLines(), Lines{});
    auto& hub = *t.Find("Hub").GetComponent<SceneEvents>();
    auto& listener = *t.Find("Screen").GetComponent<SceneEventsListener>();
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(r.operation);
        const std::string expected = Str(r.event, ".Pair(", r.shown, ",", r.left, ")");
        for (engine::SceneComponent* caller : {static_cast<engine::SceneComponent*>(&hub),
                                               static_cast<engine::SceneComponent*>(&listener)}) {
            // Cleared before each call, so the comparison demands exactly one line: a route that
            // raised a second event would fail as well.
            Journal().clear();
            Call(*caller, r.operation);
            EXPECT_EQ(Journal(), Lines{expected});
        }
    }
}

TEST_F(SceneFlowTest, AListenerKeepsTheHubItFoundWhenCreatedAndDoesNothingWithoutOne) {
    t.LoadScene(R"({ "objects": [ { "name": "Screen", "components": [
        { "type": "SceneEventsListener" } ] } ] })");
    auto& listener = *t.Find("Screen").GetComponent<SceneEventsListener>();
    // A hub created after the listener is not seen.
    auto& late = t.world.CreateObject("Hub").AddComponent<SceneEvents>();
    int raised = 0;
    late.learnVowelsEvent.AddListener([&](std::string, std::string) { ++raised; });
    // This listener was created when there was no hub, so the call does nothing; it does not
    // search again.
    listener.CallLearnVowelsEvent();
    EXPECT_EQ(raised, 0);

    // One found when created is used until it is destroyed.
    auto& other = t.world.CreateObject("Screen2").AddComponent<SceneEventsListener>();
    other.CallLearnVowelsEvent();
    EXPECT_EQ(raised, 1);
    // The listener outlives its hub. Its next call must notice that the hub is gone and do
    // nothing, without logging.
    t.world.Destroy(late.GetSceneObject());
    other.CallLearnVowelsEvent();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(t.LogLines(), Lines{});
}

// The loader on an object that survives scene changes, as the first scene carries it.
class SceneLoaderTest : public SceneFlowTest {
protected:
    // Menu and Extra are both loaded so that a single load has more than one scene to replace. The
    // loader is made after that and moved out of the scenes that get replaced, which keeps its
    // tasks running across the loads.
    SceneLoaderTest() {
        t.LoadListedScene("Menu");
        t.world.Scenes().LoadSceneAsync("Extra", engine::LoadSceneMode::Additive);
        t.Step(2);
        engine::SceneObject& keeper = t.world.CreateObject("Loader");
        loader = &keeper.AddComponent<SceneLoader>();
        t.world.DontDestroyOnLoad(keeper);
    }
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, BackgroundLoadingIsLowFromTheLoadersCreation) {
    EXPECT_EQ(Priority(), ThreadPriority::Low);
}

TEST_F(SceneLoaderTest, AnAsynchronousSingleLoadReplacesEverySceneAndIgnoresTheOtherArguments) {
    // Creating the loader has already set Low. Going back to Normal first makes the next check
    // prove that the call itself lowers the priority.
    t.world.Scenes().SetBackgroundLoadingPriority(ThreadPriority::Normal);
    loader->LoadAsyncScene("Menu", "NoSuchScene", 500);
    EXPECT_EQ(Priority(), ThreadPriority::Low);
    t.Step();  // the load completes at the end of this frame
    EXPECT_EQ(SceneNames(), (Lines{"DontDestroyOnLoad", "Menu"}));
    EXPECT_TRUE(loader->AsyncLoad().Succeeded());
    // The load finished at the end of the frame, after the task had its turn, so the priority is
    // still low for one more step.
    EXPECT_EQ(Priority(), ThreadPriority::Low);
    t.Step();  // the task sees it done
    EXPECT_EQ(Priority(), ThreadPriority::Normal);
    EXPECT_EQ(t.DiagnosticLines(), Lines{});  // the scene left was never looked up
    // The 500 does not hold the task back: it has ended after two steps.
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
}

TEST_F(SceneLoaderTest, TwoLoadsInARowRunTwoTasksThatBothWaitForTheSecond) {
    loader->LoadAsyncScene("Menu", "", 0);
    // Copied now, because the second call replaces the operation that AsyncLoad returns.
    const engine::AsyncOperation first = loader->AsyncLoad();
    loader->LoadAsyncScene("Extra", "", 0);
    EXPECT_EQ(t.world.Tasks().Count(), 2u);
    t.Step(2);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(SceneNames(), (Lines{"DontDestroyOnLoad", "Extra"}));  // the later load wins
    // Both tasks end once the second load is done, and only then is the priority back to normal.
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
    EXPECT_EQ(Priority(), ThreadPriority::Normal);
}

TEST_F(SceneLoaderTest, ALaterLoadKeepsTheEarlierTaskWaitingAndThePriorityLow) {
    loader->LoadAsyncScene("Menu", "", 0);
    // The three steps run like this: Menu finishes at the end of the first, Extra at the end of
    // the second, and in the third both tasks see the latest load done and end.
    t.Step();  // Menu is loaded at the end of this frame...
    loader->LoadAsyncScene("Extra", "",
                           0);  // ...and the next load is asked before the task sees it
    t.Step();
    // Its own load long done, the first task still waits: it watches the latest load.
    EXPECT_EQ(t.world.Tasks().Count(), 2u);
    // The priority stays low as long as the tasks wait, although the first load has been complete
    // for a whole step.
    EXPECT_EQ(Priority(), ThreadPriority::Low);
    t.Step();
    EXPECT_EQ(t.world.Tasks().Count(), 0u);
    EXPECT_EQ(Priority(), ThreadPriority::Normal);
}

TEST_F(SceneFlowTest, ALoaderReplacedByItsOwnLoadLeavesThePriorityLow) {
    t.LoadListedScene("Menu");
    // This loader stays in the ordinary scene, unlike the one in SceneLoaderTest. Its own single
    // load removes it before its task can restore the priority, so three steps later it is still
    // low.
    auto& loader = t.world.CreateObject("Loader").AddComponent<SceneLoader>();
    loader.LoadAsyncScene("Extra", "Menu", 0);
    t.Step(3);
    EXPECT_EQ(SceneNames(), Lines{"Extra"});
    EXPECT_EQ(Priority(), ThreadPriority::Low);
}

// A scene whose update adds the scene again every frame stops at the bound on copies, says so
// once, and the copies it has go on running.
TEST_F(SceneFlowTest, AnUpdateThatAddsItsOwnSceneEveryFrameStopsAtTheBoundOnCopies) {
    t.LoadListedScene("AddsItself");
    // Far more frames than are needed to reach four copies, so a message repeated on each refused
    // load would show up in the diagnostics.
    t.Step(120);
    EXPECT_EQ(SceneNames(), (Lines{"AddsItself", "AddsItself", "AddsItself", "AddsItself"}));
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"scenes/adds_itself.json: scene 'AddsItself' is loaded 4 times already, as "
                    "many as may be: another copy is not added"});
}

TEST_F(SceneFlowTest, AddThenUnloadWaitsWholeSecondsOfRealTimeWhateverBecameOfTheAddedScene) {
    // Bound as scene data binds it: the route's pair, and 2 for milisec.
    t.world.Scenes().LoadSceneList();
    // Extra can be loaded and NoSuchScene cannot; Menu has to be unloaded after the same wait in
    // both cases.
    for (const char* added : {"Extra", "NoSuchScene"}) {
        SCOPED_TRACE(added);
        t.LoadScene(Str(R"({ "objects": [ { "name": "Hub", "id": "hub", "components": [
            { "type": "SceneEvents", "learnVowelsName": ")",
                        added, R"(", "learnMenuName": "Menu",
              "learnVowelsEvent": [ { "target": "#hub", "component": "SceneLoader",
                  "call": "LoadSceneAsync", "args": ["$0", "$1", 2] } ] },
            { "type": "SceneLoader" } ] } ] })"),
                    "Hub");
        // Menu is added beside Hub, so there is a scene to unload and the loader in Hub lives on
        // to do it.
        t.world.Scenes().LoadSceneImmediately("Menu", engine::LoadSceneMode::Additive);
        // At half speed, two seconds of game time would take four real ones, so the wait would end
        // far too late for the checks below.
        t.world.GetTime().timeScale = 0.5f;  // real time, not game time, decides
        t.Find("Hub").GetComponent<SceneEvents>()->CallLearnVowelsEvent();
        t.Step(2);
        const bool addedExists = std::string(added) == "Extra";
        EXPECT_EQ(SceneNames(),
                  addedExists ? (Lines{"Hub", "Menu", "Extra"}) : (Lines{"Hub", "Menu"}));
        // Two steps have passed since the call. Adding 2 s less three steps brings the total to
        // one step short of 2 s; the two steps that follow go past it.
        t.Advance(2.0 - 3 * TestWorld::kStep);
        EXPECT_EQ(SceneNames().size(), addedExists ? 3u : 2u);  // still there just before 2 s
        t.Step(2);
        EXPECT_EQ(SceneNames(), addedExists ? (Lines{"Hub", "Extra"}) : (Lines{"Hub"}));
        // After adding and unloading the priority is left low, unlike after LoadAsyncScene with a
        // surviving loader.
        EXPECT_EQ(Priority(), ThreadPriority::Low);
        // Both cases share one world, so the scale is put back before the next one starts.
        t.world.GetTime().timeScale = 1.0f;
    }
}

TEST_F(SceneFlowTest, LoadSceneHandsOverAfterThreeSecondsUnlessDeactivatedMeanwhile) {
    struct Case {
        double deactivateAt;  // negative: stays active
        Lines after;
    };
    for (const Case& c : {Case{-1.0, Lines{"Menu"}}, Case{2.0, Lines{"Splash"}}}) {
        SCOPED_TRACE(c.deactivateAt);
        // Loaded anew for each case, so the three seconds start again and the scene left by the
        // case before is replaced.
        t.LoadListedScene("Splash");
        if (c.deactivateAt >= 0) {
            t.Advance(c.deactivateAt);
            t.Find("Splash").SetActive(false);
        } else {
            // One step short of three seconds, so that a handover that comes early is caught.
            t.Advance(3.0 - TestWorld::kStep);
            EXPECT_EQ(SceneNames(), Lines{"Splash"});
        }
        // Both cases are now past three seconds: about 5 s where the object stayed active and 4 s
        // where it was switched off at 2 s. Splash remaining therefore means that the handover was
        // stopped, not that it is still due.
        t.Advance(2.0);
        EXPECT_EQ(SceneNames(), c.after);
    }
}

}  // namespace
}  // namespace test
