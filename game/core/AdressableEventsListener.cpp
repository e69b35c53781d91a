/*
 * Connects a created screen to the current hub in both directions. On waking, the component raises
 * its event with its own object, and the bound GetObject method stores that object in the hub.
 * Later, the screen's buttons call the methods named after the hub's, which pass through Forward.
 * The component keeps no hub pointer of its own: the hub is looked up on each call, so a replaced
 * hub is picked up at once. A call made while there is no hub is dropped and not repeated.
 */
#include "game/core/AdressableEventsListener.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "game/core/AdressableEvents.h"

// The hub must have woken before this runs. Otherwise the bound hand-back finds no hub, and the
// screen stays unknown to it unless it is handed over again.
void AdressableEventsListener::Awake() {
    initialize.Invoke(GetSceneObject());
}

// Args is deduced from both the hub method and the values given, and the two must agree exactly. A
// hub method taking a const reference would not compile here with a plain Ref argument. The body
// can live in this source file because the template is private and its calls are all here.
template <class... Args>
void AdressableEventsListener::Forward(void (AdressableEvents::*route)(Args...), Args... args) {
    // The hub is fetched once and tested before the call, so an empty or destroyed hub makes this
    // a no-op.
    if (AdressableEvents* hub = AdressableEvents::instance.Get()) (hub->*route)(std::move(args)...);
}

// Overwrites the stored object, so with two intro instances the hub knows only the later one.
void AdressableEventsListener::GetObjectIntro(engine::Ref<engine::SceneObject> go) {
    Forward(&AdressableEvents::SetIntroPref, go);
}
void AdressableEventsListener::GetObjectMainMenu(engine::Ref<engine::SceneObject> go) {
    Forward(&AdressableEvents::SetMainMenuPref, go);
}
// Supplies the parent half of what CallParentingLearnMenuButtonsEvent needs;
// GetObjectLearnMenuButtons supplies the child half.
void AdressableEventsListener::GetObjectLearnMenu(engine::Ref<engine::SceneObject> go) {
    Forward(&AdressableEvents::SetLearnMenuPref, go);
}
void AdressableEventsListener::GetObjectLearnMenuButtons(engine::Ref<engine::SceneObject> go) {
    Forward(&AdressableEvents::SetLearnMenuButtonsParentPref, go);
}
// Does not use Forward, because it appends to the hub's list through the getter and does not call
// a hub method with the object. There is no duplicate check: the same button handed over twice is
// listed twice.
void AdressableEventsListener::GetObjectLearnMenuButtonToList(engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = AdressableEvents::instance.Get()) {
        hub->LearnMenuButtonsContentPref().push_back(go);
    }
}

void AdressableEventsListener::CallLoadIntroEvent() {
    Forward(&AdressableEvents::CallLoadIntroEvent);
}
void AdressableEventsListener::CallRemoveIntroEvent() {
    Forward(&AdressableEvents::CallRemoveIntroEvent);
}
void AdressableEventsListener::CallLoadEventSystemEvent() {
    Forward(&AdressableEvents::CallLoadEventSystemEvent);
}
void AdressableEventsListener::CallLoadMainMenuEvent() {
    Forward(&AdressableEvents::CallLoadMainMenuEvent);
}
void AdressableEventsListener::CallSpawnMainMenuEvent() {
    Forward(&AdressableEvents::CallSpawnMainMenuEvent);
}
void AdressableEventsListener::CallEnableMainMenuEvent(bool value) {
    Forward(&AdressableEvents::CallEnableMainMenuEvent, value);
}
void AdressableEventsListener::CallRemoveMainMenuEvent() {
    Forward(&AdressableEvents::CallRemoveMainMenuEvent);
}
// Starts both timed steps in the hub, background first and container after the delay.
void AdressableEventsListener::CallLoadLearnMenuEvent() {
    Forward(&AdressableEvents::CallLoadLearnMenuEvent);
}
void AdressableEventsListener::CallEnableLearnMenuEvent(bool value) {
    Forward(&AdressableEvents::CallEnableLearnMenuEvent, value);
}
void AdressableEventsListener::CallRemoveLearnMenuEvent() {
    Forward(&AdressableEvents::CallRemoveLearnMenuEvent);
}
// Requests the container at once, without the delay that CallLoadLearnMenuEvent puts before it.
void AdressableEventsListener::CallLoadLearnMenuButtonsEvent() {
    Forward(&AdressableEvents::CallLoadLearnMenuButtonsEvent);
}
void AdressableEventsListener::CallParentingLearnMenuButtonsEvent() {
    Forward(&AdressableEvents::CallParentingLearnMenuButtonsEvent);
}
void AdressableEventsListener::CallRemoveLearnMenuButtonsEvent() {
    Forward(&AdressableEvents::CallRemoveLearnMenuButtonsEvent);
}
// Takes the button as an argument, so it can be bound to an event that carries the object. The
// hub's own test drops the call if the container has not been handed back.
void AdressableEventsListener::CallParentingLearnMenuButtonsContentEvent(
    engine::Ref<engine::SceneObject> go) {
    Forward(&AdressableEvents::CallParentingLearnMenuButtonsContentEvent, go);
}

// These names mirror the hub's operations, except that the hub's methods taking an asset reference
// have no counterpart here.
void AdressableEventsListener::Describe(engine::TypeBuilder<AdressableEventsListener>& t) {
    using L = AdressableEventsListener;
    t.Field("initialize", &L::initialize)
        .Operation("GetObjectIntro", &L::GetObjectIntro)
        .Operation("GetObjectMainMenu", &L::GetObjectMainMenu)
        .Operation("GetObjectLearnMenu", &L::GetObjectLearnMenu)
        .Operation("GetObjectLearnMenuButtons", &L::GetObjectLearnMenuButtons)
        .Operation("GetObjectLearnMenuButtonToList", &L::GetObjectLearnMenuButtonToList)
        .Operation("CallLoadIntroEvent", &L::CallLoadIntroEvent)
        .Operation("CallRemoveIntroEvent", &L::CallRemoveIntroEvent)
        .Operation("CallLoadEventSystemEvent", &L::CallLoadEventSystemEvent)
        .Operation("CallLoadMainMenuEvent", &L::CallLoadMainMenuEvent)
        .Operation("CallSpawnMainMenuEvent", &L::CallSpawnMainMenuEvent)
        .Operation("CallEnableMainMenuEvent", &L::CallEnableMainMenuEvent)
        .Operation("CallRemoveMainMenuEvent", &L::CallRemoveMainMenuEvent)
        .Operation("CallLoadLearnMenuEvent", &L::CallLoadLearnMenuEvent)
        .Operation("CallEnableLearnMenuEvent", &L::CallEnableLearnMenuEvent)
        .Operation("CallRemoveLearnMenuEvent", &L::CallRemoveLearnMenuEvent)
        .Operation("CallLoadLearnMenuButtonsEvent", &L::CallLoadLearnMenuButtonsEvent)
        .Operation("CallParentingLearnMenuButtonsEvent", &L::CallParentingLearnMenuButtonsEvent)
        .Operation("CallRemoveLearnMenuButtonsEvent", &L::CallRemoveLearnMenuButtonsEvent)
        .Operation("CallParentingLearnMenuButtonsContentEvent",
                   &L::CallParentingLearnMenuButtonsContentEvent);
}
