#include "game/core/AdressableEventsListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/AdressableEvents.h"

namespace {
AdressableEvents* Hub() {
    return AdressableEvents::instance.Get();
}
}  // namespace

void AdressableEventsListener::Awake() {
    initialize.Invoke(GetSceneObject());
}

void AdressableEventsListener::GetObjectIntro(engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = Hub()) hub->SetIntroPref(go);
}
void AdressableEventsListener::GetObjectMainMenu(engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = Hub()) hub->SetMainMenuPref(go);
}
void AdressableEventsListener::GetObjectLearnMenu(engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = Hub()) hub->SetLearnMenuPref(go);
}
void AdressableEventsListener::GetObjectLearnMenuButtons(engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = Hub()) hub->SetLearnMenuButtonsParentPref(go);
}
void AdressableEventsListener::GetObjectLearnMenuButtonToList(engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = Hub()) hub->LearnMenuButtonsContentPref().push_back(go);
}

void AdressableEventsListener::CallLoadIntroEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallLoadIntroEvent();
}
void AdressableEventsListener::CallRemoveIntroEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallRemoveIntroEvent();
}
void AdressableEventsListener::CallLoadEventSystemEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallLoadEventSystemEvent();
}
void AdressableEventsListener::CallLoadMainMenuEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallLoadMainMenuEvent();
}
void AdressableEventsListener::CallSpawnMainMenuEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallSpawnMainMenuEvent();
}
void AdressableEventsListener::CallEnableMainMenuEvent(bool value) {
    if (AdressableEvents* hub = Hub()) hub->CallEnableMainMenuEvent(value);
}
void AdressableEventsListener::CallRemoveMainMenuEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallRemoveMainMenuEvent();
}
void AdressableEventsListener::CallLoadLearnMenuEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallLoadLearnMenuEvent();
}
void AdressableEventsListener::CallEnableLearnMenuEvent(bool value) {
    if (AdressableEvents* hub = Hub()) hub->CallEnableLearnMenuEvent(value);
}
void AdressableEventsListener::CallRemoveLearnMenuEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallRemoveLearnMenuEvent();
}
void AdressableEventsListener::CallLoadLearnMenuButtonsEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallLoadLearnMenuButtonsEvent();
}
void AdressableEventsListener::CallParentingLearnMenuButtonsEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallParentingLearnMenuButtonsEvent();
}
void AdressableEventsListener::CallRemoveLearnMenuButtonsEvent() {
    if (AdressableEvents* hub = Hub()) hub->CallRemoveLearnMenuButtonsEvent();
}
void AdressableEventsListener::CallParentingLearnMenuButtonsContentEvent(
    engine::Ref<engine::SceneObject> go) {
    if (AdressableEvents* hub = Hub()) hub->CallParentingLearnMenuButtonsContentEvent(go);
}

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
