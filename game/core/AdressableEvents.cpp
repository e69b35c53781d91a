/*
 * Turns menu requests into events and does no loading itself. A typical Call method passes a
 * stored asset reference, a stored object or both to one event; the bound loader carries it out,
 * and the created screen comes back later through a Set...Pref method. Methods that show, hide,
 * delete or place a screen need that hand-back to have happened first. The learn menu is split
 * into a background and a button container, which are loaded and removed in two timed steps and
 * joined by a separate parenting call.
 */
#include "game/core/AdressableEvents.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"

engine::Ref<AdressableEvents> AdressableEvents::instance;

// The last hub to wake replaces the earlier one without a check, and listeners forward to the new
// one from then on.
void AdressableEvents::Awake() {
    instance = this;
}

void AdressableEvents::CallLoadIntroEvent() {
    loadAndSpawnSceneEvent.Invoke(introRef);
}

// Passes both halves because the loader destroys the instance and then releases the load. With
// introPref still empty, the loader skips the first half and still releases.
void AdressableEvents::CallRemoveIntroEvent() {
    deleteAndReleaseEvent.Invoke(introRef, introPref);
}

// Unlike the screens, the event system has no stored object here and no matching remove method.
void AdressableEvents::CallLoadEventSystemEvent() {
    loadAndSpawnSceneEvent.Invoke(eventSystemRef);
}

// The loader ignores this while mainMenuRef already holds a load. After CallRemoveMainMenuEvent
// the load is still held, so bring the menu back with CallSpawnMainMenuEvent instead.
void AdressableEvents::CallLoadMainMenuEvent() {
    loadAndSpawnSceneEvent.Invoke(mainMenuRef);
}

// Nothing checks for a menu that already exists: two calls ask for two instances, and mainMenuPref
// keeps whichever was handed back last.
void AdressableEvents::CallSpawnMainMenuEvent() {
    spawnSceneEvent.Invoke(mainMenuRef);
}

void AdressableEvents::CallEnableMainMenuEvent(bool value) {
    enableObjectEvent.Invoke(mainMenuPref, value);
}

void AdressableEvents::CallRemoveMainMenuEvent() {
    deleteObjectEvent.Invoke(mainMenuPref);
}

// Returns before the container is requested; the started task does that later. Neither step puts
// the container under the background, which takes CallParentingLearnMenuButtonsEvent.
void AdressableEvents::CallLoadLearnMenuEvent() {
    loadAndSpawnSceneEvent.Invoke(learnMenuBackgroundRef);
    StartTask(LoadLearnMenu());
}

void AdressableEvents::CallEnableLearnMenuEvent(bool value) {
    enableObjectEvent.Invoke(learnMenuPref, value);
}

void AdressableEvents::CallRemoveLearnMenuEvent() {
    deleteAndReleaseEvent.Invoke(learnMenuBackgroundRef, learnMenuPref);
    StartTask(RemoveLearnMenu());
}

void AdressableEvents::CallLoadLearnMenuButtonsEvent() {
    loadAndSpawnSceneEvent.Invoke(learnMenuButtonsParentRef);
}

// Both objects arrive through separate hand-backs, so either may still be empty here, and the test
// keeps the calls below from going through an empty reference. An early call is dropped, not
// queued, so it has to be made again once both are there.
void AdressableEvents::CallParentingLearnMenuButtonsEvent() {
    if (!learnMenuPref || !learnMenuButtonsParentPref) return;
    parentingEvent.Invoke(learnMenuPref->GetTransform(),
                          learnMenuButtonsParentPref->GetTransform());
}

void AdressableEvents::CallRemoveLearnMenuButtonsEvent() {
    deleteAndReleaseEvent.Invoke(learnMenuButtonsParentRef, learnMenuButtonsParentPref);
}

// The caller supplies the reference, since the hub stores none for single buttons. A reference
// that already holds a load creates no second button on this path.
void AdressableEvents::CallLoadLearnMenuButtonsContent(engine::AssetReference assetReference) {
    loadAndSpawnSceneEvent.Invoke(assetReference);
}

void AdressableEvents::CallParentingLearnMenuButtonsContentEvent(
    engine::Ref<engine::SceneObject> buttonPref) {
    if (!learnMenuButtonsParentPref || !buttonPref) return;
    parentingEvent.Invoke(learnMenuButtonsParentPref->GetTransform(), buttonPref->GetTransform());
}

// Leaves learnMenuButtonsContentPref alone: the button's entry stays in the list, so code walking
// the list must skip empty entries.
void AdressableEvents::CallRemoveLearnMenuButtonsContentEvent(engine::AssetReference assetReference,
                                                              engine::Ref<engine::SceneObject> go) {
    deleteAndReleaseEvent.Invoke(assetReference, go);
}

// Uses the public call once the delay is over, so learnMenuButtonsParentRef is read at that moment
// and not when the task was started.
engine::FrameTask AdressableEvents::LoadLearnMenu() {
    co_await engine::WaitForSeconds(kButtonsLoadDelay);
    CallLoadLearnMenuButtonsEvent();
}

engine::FrameTask AdressableEvents::RemoveLearnMenu() {
    co_await engine::WaitForSeconds(kButtonsRemoveDelay);
    CallRemoveLearnMenuButtonsEvent();
}

// Switches both components or neither, so the object is not left with half of its layout running.
void AdressableEvents::SetupParentLayout(engine::Ref<engine::SceneObject> go, bool value) {
    engine::SceneObject* object = go.Get();
    // A missing object gives two null components, so the single test below covers all three cases
    // and the warning then tells them apart.
    auto* fitter = object ? object->GetComponent<engine::ContentSizeFitter>() : nullptr;
    auto* group = object ? object->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
    if (!fitter || !group) {
        engine::Log::Warning("AdressableEvents.SetupParentLayout: " +
                             (object ? "'" + object->Path() +
                                           "' needs both a content size fitter and a horizontal "
                                           "layout group; nothing was switched"
                                     : std::string("no object given; nothing was switched")));
        return;
    }
    fitter->SetEnabled(value);
    group->SetEnabled(value);
}

// Being a member lets this take pointers to the private fields and to the private
// SetupParentLayout, which is thereby available as an operation. The strings are separate from the
// C++ names, so renaming a member does not rename its entry.
void AdressableEvents::Describe(engine::TypeBuilder<AdressableEvents>& t) {
    using A = AdressableEvents;
    t.Field("introRef", &A::introRef)
        .Field("mainMenuRef", &A::mainMenuRef)
        .Field("learnMenuBackgroundRef", &A::learnMenuBackgroundRef)
        .Field("learnMenuButtonsParentRef", &A::learnMenuButtonsParentRef)
        .Field("eventSystemRef", &A::eventSystemRef)
        .Field("introPref", &A::introPref)
        .Field("mainMenuPref", &A::mainMenuPref)
        .Field("learnMenuPref", &A::learnMenuPref)
        .Field("learnMenuButtonsParentPref", &A::learnMenuButtonsParentPref)
        .Field("learnMenuButtonsContentPref", &A::learnMenuButtonsContentPref)
        .Field("loadAndSpawnSceneEvent", &A::loadAndSpawnSceneEvent)
        .Field("spawnSceneEvent", &A::spawnSceneEvent)
        .Field("deleteObjectEvent", &A::deleteObjectEvent)
        .Field("deleteAndReleaseEvent", &A::deleteAndReleaseEvent)
        .Field("enableObjectEvent", &A::enableObjectEvent)
        .Field("parentingEvent", &A::parentingEvent)
        .Property("IntroPref", &A::IntroPref, &A::SetIntroPref)
        .Property("MainMenuPref", &A::MainMenuPref, &A::SetMainMenuPref)
        .Property("LearnMenuPref", &A::LearnMenuPref, &A::SetLearnMenuPref)
        .Property("LearnMenuButtonsParentPref", &A::LearnMenuButtonsParentPref,
                  &A::SetLearnMenuButtonsParentPref)
        .Operation("CallLoadIntroEvent", &A::CallLoadIntroEvent)
        .Operation("CallRemoveIntroEvent", &A::CallRemoveIntroEvent)
        .Operation("CallLoadEventSystemEvent", &A::CallLoadEventSystemEvent)
        .Operation("CallLoadMainMenuEvent", &A::CallLoadMainMenuEvent)
        .Operation("CallSpawnMainMenuEvent", &A::CallSpawnMainMenuEvent)
        .Operation("CallEnableMainMenuEvent", &A::CallEnableMainMenuEvent)
        .Operation("CallRemoveMainMenuEvent", &A::CallRemoveMainMenuEvent)
        .Operation("CallLoadLearnMenuEvent", &A::CallLoadLearnMenuEvent)
        .Operation("CallEnableLearnMenuEvent", &A::CallEnableLearnMenuEvent)
        .Operation("CallRemoveLearnMenuEvent", &A::CallRemoveLearnMenuEvent)
        .Operation("CallLoadLearnMenuButtonsEvent", &A::CallLoadLearnMenuButtonsEvent)
        .Operation("CallParentingLearnMenuButtonsEvent", &A::CallParentingLearnMenuButtonsEvent)
        .Operation("CallRemoveLearnMenuButtonsEvent", &A::CallRemoveLearnMenuButtonsEvent)
        .Operation("CallLoadLearnMenuButtonsContent", &A::CallLoadLearnMenuButtonsContent)
        .Operation("CallParentingLearnMenuButtonsContentEvent",
                   &A::CallParentingLearnMenuButtonsContentEvent)
        .Operation("CallRemoveLearnMenuButtonsContentEvent",
                   &A::CallRemoveLearnMenuButtonsContentEvent)
        .Operation("SetupParentLayout", &A::SetupParentLayout);
}
