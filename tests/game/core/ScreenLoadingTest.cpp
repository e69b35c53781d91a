/*
 * Checks how menu screens are loaded, created, placed and removed through events bound in scene
 * data. A call on the listener goes to the hub held in AdressableEvents::instance, the hub raises
 * an event, and the loader bound to it works on the asset store. A created screen that carries a
 * listener announces itself to the hub, which remembers it as the object that later placing,
 * enabling and removing act on. The tests move the world by hand with Step and Advance, so the
 * pauses inside the learn menu sequences can be checked to the frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "game/core/AdressableEvents.h"
#include "game/core/AdressableEventsListener.h"
#include "game/core/AdressableLoader.h"
#include "game/core/AssetReferenceExtension.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using engine::AssetReference;

// The store is asked about loads by these references, so their paths must match the ones authored
// for the hub in kMenus.
const AssetReference kIntro{"templates/intro.json"};
const AssetReference kMainMenu{"templates/main_menu.json"};
const AssetReference kBackground{"templates/learn_background.json"};
const AssetReference kButtons{"templates/learn_buttons.json"};

// The hub with every event bound to the loader, which stands on its own object; and a screen
// with a listener.
constexpr const char* kMenus = R"({ "objects": [
  { "name": "Hub", "components": [ { "type": "AdressableEvents",
      "introRef": "templates/intro.json", "mainMenuRef": "templates/main_menu.json",
      "learnMenuBackgroundRef": "templates/learn_background.json",
      "learnMenuButtonsParentRef": "templates/learn_buttons.json",
      "eventSystemRef": "templates/bare.json",
      "loadAndSpawnSceneEvent": [ { "target": "#loader", "call": "LoadAndSpawn", "args": ["$0"] } ],
      "spawnSceneEvent": [ { "target": "#loader", "call": "Spawn", "args": ["$0"] } ],
      "deleteObjectEvent": [ { "target": "#loader", "call": "DeleteAsset", "args": ["$0"] } ],
      "deleteAndReleaseEvent": [
          { "target": "#loader", "call": "DeleteAndRelease", "args": ["$0", "$1"] } ],
      "enableObjectEvent": [ { "target": "#loader", "call": "EnableAsset", "args": ["$0", "$1"] } ],
      "parentingEvent": [ { "target": "#loader", "call": "ParentInstance", "args": ["$0", "$1"] } ]
  } ] },
  { "name": "Loader", "components": [ { "type": "AdressableLoader", "id": "loader" } ] },
  { "name": "Screen", "components": [ { "type": "AdressableEventsListener" } ] },
  { "name": "Option", "components": [ { "type": "Test::Holder",
      "onPing": [ { "target": "/Hub", "component": "AdressableEvents",
                    "call": "CallLoadLearnMenuButtonsContent", "args": ["templates/button.json"] } ]
  } ] } ] })";

class ScreenLoadingTest : public ::testing::Test {
protected:
    // Diagnostics are checked before the components are fetched, so a scene that loads with
    // complaints stops the test before its body runs.
    void SetUp() override {
        t.LoadScene(kMenus, "Menus");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
        hub = t.Find("Hub").GetComponent<AdressableEvents>();
        listener = t.Find("Screen").GetComponent<AdressableEventsListener>();
    }
    // Counts listeners on objects of this name, so an object without a listener adds nothing to
    // the result.
    int Named(const std::string& name) const {
        int n = 0;
        t.world.ForEachComponent(true, [&](engine::SceneComponent& c) {
            if (c.GetSceneObject().Name() == name && dynamic_cast<AdressableEventsListener*>(&c))
                ++n;
            return true;
        });
        return n;
    }
    // True from the moment a load is asked for, not just once it has finished: a test sees it
    // straight after the call, with no frame in between.
    bool Loaded(const AssetReference& r) const { return assets.HasLoad(r); }
    // Loads the learn menu with its container in place, ready for removal.
    void LoadLearnMenu() {
        hub->CallLoadLearnMenuEvent();
        // Long enough for the 0.15 s pause before the container is requested, plus the frames in
        // which it is created and handed back. A failed assertion below leaves just this helper,
        // and the calling test would carry on.
        t.Advance(0.3);
        ASSERT_TRUE(hub->LearnMenuPref() && hub->LearnMenuButtonsParentPref());
        hub->CallParentingLearnMenuButtonsEvent();
    }

    // Has to be declared before assets, which is bound to a part of t while the fixture is
    // constructed.
    TestWorld t{{FixturesDir() / "game/core/fixtures"}};
    engine::AssetStore& assets = t.world.Assets();
    AdressableEvents* hub = nullptr;
    AdressableEventsListener* listener = nullptr;
};

TEST_F(ScreenLoadingTest, AReferenceIsLoadedOnceWhileSpawningAlwaysMakesAnotherInstance) {
    listener->CallLoadMainMenuEvent();
    listener->CallLoadMainMenuEvent();  // the load is in progress: nothing
    t.Step(3);
    listener->CallLoadMainMenuEvent();  // loaded: still nothing
    t.Step(3);
    EXPECT_EQ(Named("MainMenu"), 1);
    EXPECT_EQ(assets.InstanceCount(kMainMenu), 1);
    // Kept as a plain address for comparison, to show further down that the hub has moved on to a
    // newer instance.
    engine::SceneObject* first = hub->MainMenuPref().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "MainMenu");
    EXPECT_EQ(first->GetScene()->Name(), "Menus");

    listener->CallSpawnMainMenuEvent();
    listener->CallSpawnMainMenuEvent();
    t.Step();
    EXPECT_EQ(Named("MainMenu"), 3);
    EXPECT_NE(hub->MainMenuPref().Get(), first);  // the last one handed back

    // Removed alone, the instance goes and the reference stays loaded.
    listener->CallRemoveMainMenuEvent();
    // One of the three is gone at once, without a frame in between, and the store's own count
    // agrees.
    EXPECT_EQ(Named("MainMenu"), 2);
    EXPECT_EQ(assets.InstanceCount(kMainMenu), 2);
    EXPECT_FALSE(hub->MainMenuPref());
    EXPECT_TRUE(Loaded(kMainMenu));
    listener->CallLoadMainMenuEvent();
    t.Step(3);
    // The reference is still held, so the load request creates nothing, although the hub has no
    // main menu at that moment.
    EXPECT_EQ(Named("MainMenu"), 2);

    // Removed with its reference, the screen can be loaded and created again.
    listener->CallLoadIntroEvent();
    t.Step(3);
    engine::SceneObject* intro = hub->IntroPref().Get();
    ASSERT_NE(intro, nullptr);
    listener->CallRemoveIntroEvent();
    // Removing the intro also gives up its load, unlike the main menu above. That is why the next
    // load request creates a new instance instead of being ignored.
    EXPECT_FALSE(Loaded(kIntro));
    EXPECT_EQ(Named("Intro"), 0);
    listener->CallLoadIntroEvent();
    t.Step(3);
    EXPECT_EQ(Named("Intro"), 1);
    EXPECT_TRUE(hub->IntroPref());
}

// Covers the learn menu from load to removal. Loading waits 0.15 s between background and
// container, and removal waits 0.1 s before the container's load is released. Both pauses are
// checked one frame before their end and again at their end.
TEST_F(ScreenLoadingTest, TheButtonContainerFollowsTheBackgroundAfterTheFixedPauses) {
    listener->CallLoadLearnMenuEvent();
    EXPECT_TRUE(Loaded(kBackground));
    t.Advance(0.15 - TestWorld::kStep);
    EXPECT_FALSE(Loaded(kButtons));
    t.Step();
    EXPECT_TRUE(Loaded(kButtons));
    // Gives the container time to load, be created and announce itself before the hub is asked for
    // it.
    t.Advance(0.1);

    // Hand-backs arrive; the container goes under the background, keeping its place.
    engine::SceneObject* background = hub->LearnMenuPref().Get();
    engine::SceneObject* container = hub->LearnMenuButtonsParentPref().Get();
    ASSERT_TRUE(background && container);
    listener->CallParentingLearnMenuButtonsEvent();
    EXPECT_EQ(container->Parent(), background);
    // The world x stays at 10 while the local x becomes -45, measured from the new parent. Placing
    // without keeping the world position would make the container jump.
    EXPECT_NEAR(container->GetTransform().Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(container->GetTransform().LocalPosition().x, -45.0f, 1e-4f);

    // One option button, asked for by its reference, announced into the list and put into the
    // container.
    t.Find("Option").GetComponent<Holder>()->onPing.Invoke();  // a button bound in scene data
    t.Step(3);                                                 // loaded, asked for, created
    ASSERT_EQ(hub->LearnMenuButtonsContentPref().size(), 1u);
    // Held as a Ref, so that it can be tested for emptiness after the object is destroyed.
    engine::Ref<engine::SceneObject> button = hub->LearnMenuButtonsContentPref()[0];
    ASSERT_TRUE(button);
    listener->CallParentingLearnMenuButtonsContentEvent(button);
    EXPECT_EQ(button->Parent(), container);
    EXPECT_NEAR(button->GetTransform().Position().y, 6.0f, 1e-4f);

    // Removal: the background with everything under it at once, the container's load later.
    listener->CallRemoveLearnMenuEvent();
    // Read without stepping: destroying the background takes the container and the button with it,
    // and the hub's references to them turn empty by themselves.
    EXPECT_FALSE(hub->LearnMenuPref());
    EXPECT_FALSE(hub->LearnMenuButtonsParentPref());
    EXPECT_FALSE(hub->LearnMenuButtonsContentPref()[0]);  // kept in the list, reads empty
    EXPECT_FALSE(Loaded(kBackground));
    t.Advance(0.1 - TestWorld::kStep);
    EXPECT_TRUE(Loaded(kButtons));
    t.Step();
    EXPECT_FALSE(Loaded(kButtons));
}

// The second step of both sequences depends on the hub staying active through the pause.
// Deactivating it drops that step, which leaves the background loaded alone in the first half and
// the container's load unreleased in the second.
TEST_F(ScreenLoadingTest, AHubDeactivatedDuringAPauseNeverTakesTheSecondStep) {
    // Load: deactivated 0.1 s after the background was asked for.
    listener->CallLoadLearnMenuEvent();
    // 0.1 s is inside the 0.15 s pause, so the container has not been requested yet.
    t.Advance(0.1);
    hub->GetSceneObject().SetActive(false);
    // Far longer than the pause, so a step that was merely late would show up.
    t.Advance(1.0);
    EXPECT_TRUE(Loaded(kBackground));
    EXPECT_FALSE(Loaded(kButtons));

    // Removal: deactivated 0.05 s after the background was released.
    hub->GetSceneObject().SetActive(true);
    // The background's load is still held from the first half. Running the sequence again brings
    // in the container, which the first half did not ask for.
    LoadLearnMenu();
    listener->CallRemoveLearnMenuEvent();
    // Half of the 0.1 s pause before the container's load would be released.
    t.Advance(0.05);
    hub->GetSceneObject().SetActive(false);
    t.Advance(1.0);
    EXPECT_FALSE(Loaded(kBackground));
    EXPECT_TRUE(Loaded(kButtons));
    EXPECT_EQ(Named("LearnButtons"), 0);  // it went with the background
}

TEST_F(ScreenLoadingTest, PlacingWaitsForBothHandBacksAndAScreenWithoutAListenerIsNeverHandedBack) {
    hub->CallParentingLearnMenuButtonsEvent();  // nothing handed back yet
    hub->CallParentingLearnMenuButtonsContentEvent(t.Find("Screen"));
    // With no background or container remembered, both placing calls leave the scene as it was,
    // and the screen offered as a button stays a root object.
    EXPECT_EQ(t.Find("Screen").Parent(), nullptr);

    listener->CallLoadMainMenuEvent();
    t.Step(3);
    engine::Ref<engine::SceneObject> menu = hub->MainMenuPref();
    ASSERT_TRUE(menu);
    // Points the hub at a screen without a listener, so the old main menu remains the remembered
    // one even though a newer screen is created.
    hub->mainMenuRef = {"templates/bare.json"};
    hub->CallLoadMainMenuEvent();
    t.Step(3);
    EXPECT_EQ(hub->MainMenuPref(), menu);  // the bare screen exists but did not announce itself
    hub->CallRemoveMainMenuEvent();        // acts on the old value
    EXPECT_FALSE(menu);
    // The removal took the remembered menu and left the bare screen, which can still be found.
    EXPECT_NO_THROW(t.Find("Bare"));

    listener->CallEnableMainMenuEvent(false);  // no object: nothing
    EXPECT_EQ(t.LogLines(), Lines{});

    // Placing a missing object through the loader directly is refused with a warning.
    auto* loader = t.Find("Loader").GetComponent<AdressableLoader>();
    loader->ParentInstance(t.Find("Screen").GetTransform(), nullptr);
    // The log was empty just before, so the whole list is this one warning.
    EXPECT_EQ(t.LogLines(), (Lines{"AdressableLoader.ParentInstance on '/Loader': the child is "
                                   "missing, so nothing is placed"}));
}

TEST_F(ScreenLoadingTest, EnablingShowsAndHidesTheHandedBackScreen) {
    // Enabling works on the remembered object, so the menu must have been handed back first.
    // ActiveSelf reads the object's own flag, whatever the state of its parents.
    hub->CallLoadLearnMenuEvent();
    t.Advance(0.3);
    listener->CallEnableLearnMenuEvent(false);
    EXPECT_FALSE(hub->LearnMenuPref()->ActiveSelf());
    listener->CallEnableLearnMenuEvent(true);
    EXPECT_TRUE(hub->LearnMenuPref()->ActiveSelf());
}

// A newly created hub takes over the shared instance. When it is destroyed, the older hub does not
// take its place, even though it is still in the scene, so listener calls then have no effect.
TEST_F(ScreenLoadingTest, ListenersWithoutALiveHubDoNothingAndTheLatestHubIsTheOneReached) {
    auto& second = t.world.CreateObject("Hub2").AddComponent<AdressableEvents>();
    EXPECT_EQ(AdressableEvents::instance.Get(), &second);
    int loads = 0;
    // The second hub has no bindings from scene data, so a listener added in code counts the
    // requests that reach it.
    second.loadAndSpawnSceneEvent.AddListener([&](AssetReference) { ++loads; });
    listener->CallLoadMainMenuEvent();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Loaded(kMainMenu));  // the first hub was not asked

    t.world.Destroy(second.GetSceneObject());
    listener->CallLoadMainMenuEvent();
    listener->GetObjectMainMenu(t.Find("Screen"));
    listener->CallLoadLearnMenuEvent();
    // Outlasts the 0.15 s pause, so a delayed container request would have had time to happen too.
    t.Advance(0.5);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Loaded(kMainMenu));
    EXPECT_FALSE(Loaded(kBackground));
    // A created screen announcing itself with no hub is simply not remembered.
    assets.InstantiateAsync(kIntro);
    t.Step(2);
    EXPECT_EQ(Named("Intro"), 1);
    EXPECT_EQ(t.LogLines(), Lines{});
}

// The two seconds run from the instance's first frame, not from its creation, so the test steps
// into that frame before it starts measuring.
TEST_F(ScreenLoadingTest, AnInstanceWithDestroyObjectIsReleasedTwoSecondsAfterItsFirstFrame) {
    const AssetReference timed{"templates/timed.json"};
    assets.InstantiateAsync(timed);
    t.Step();  // created at the end of this frame
    ASSERT_EQ(assets.InstanceCount(timed), 1);
    engine::Ref<engine::SceneObject> instance = &t.Find("Timed");
    t.Step();  // its first frame
    t.Advance(2.0 - TestWorld::kStep);
    EXPECT_TRUE(instance);
    t.Step();
    EXPECT_FALSE(instance);
    // The store's count drops as well, so the instance was handed back to the store and not just
    // destroyed.
    EXPECT_EQ(assets.InstanceCount(timed), 0);
}

// Runs both forms of loading against a template that exists and one that does not. A missing
// template yields null through the same path and still resumes the task and calls the callback
// once.
TEST_F(ScreenLoadingTest, ReferenceLoadsCanBeAwaitedInATaskOrReportedToACallback) {
    struct Case {
        AssetReference reference;
        bool found;
    };
    for (const Case& c : {Case{kIntro, true}, Case{{"templates/none.json"}, false}}) {
        SCOPED_TRACE(c.reference.path);
        engine::Template* awaited = nullptr;
        // Tells a task that resumed with null apart from one that did not resume at all.
        bool resumed = false;
        listener->StartTask([&]() -> engine::FrameTask {
            awaited = co_await AssetReferenceExtension::LoadAssetAsyncAsTask<engine::Template>(
                assets, c.reference);
            resumed = true;
        });
        int calls = 0;
        engine::Template* reported = nullptr;
        AssetReferenceExtension::LoadAssetAsyncAction<engine::Template>(
            assets, c.reference, [&](engine::Template* loaded) {
                ++calls;
                reported = loaded;
            });
        // An empty callback must be accepted, and this request must not disturb the two before it.
        AssetReferenceExtension::LoadAssetAsyncAction<engine::Template>(assets, c.reference, {});
        // Nothing is delivered inside the call itself; the task has to wait for a later frame.
        EXPECT_FALSE(resumed);
        t.Step(2);
        EXPECT_TRUE(resumed);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(awaited, reported);
        EXPECT_EQ(awaited != nullptr, c.found);
        // Guards the dereference, because awaited is null for the missing template.
        if (c.found) {
            EXPECT_EQ(awaited->Path(), c.reference.path);
        }
    }
}

}  // namespace
}  // namespace test
