#pragma once

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

class AdressableEvents;

// On each screen template: when the created screen comes into existence it raises `initialize`
// with its own object, which scene data binds to one of the hand-back operations. It also
// forwards buttons to the hub. Every operation reaches the hub through AdressableEvents::instance
// and does nothing while there is none.
class AdressableEventsListener : public engine::SceneComponent {
public:
    class ObjectEvent : public engine::ConfigurableEvent<engine::Ref<engine::SceneObject>> {};

    ObjectEvent initialize;

    // Hand-backs: the hub remembers the created screen.
    void GetObjectIntro(engine::Ref<engine::SceneObject> go);
    void GetObjectMainMenu(engine::Ref<engine::SceneObject> go);
    void GetObjectLearnMenu(engine::Ref<engine::SceneObject> go);
    void GetObjectLearnMenuButtons(engine::Ref<engine::SceneObject> go);
    void GetObjectLearnMenuButtonToList(engine::Ref<engine::SceneObject> go);

    // The hub's operations of the same names.
    void CallLoadIntroEvent();
    void CallRemoveIntroEvent();
    void CallLoadEventSystemEvent();
    void CallLoadMainMenuEvent();
    void CallSpawnMainMenuEvent();
    void CallEnableMainMenuEvent(bool value);
    void CallRemoveMainMenuEvent();
    void CallLoadLearnMenuEvent();
    void CallEnableLearnMenuEvent(bool value);
    void CallRemoveLearnMenuEvent();
    void CallLoadLearnMenuButtonsEvent();
    void CallParentingLearnMenuButtonsEvent();
    void CallRemoveLearnMenuButtonsEvent();
    void CallParentingLearnMenuButtonsContentEvent(engine::Ref<engine::SceneObject> go);

    static void Describe(engine::TypeBuilder<AdressableEventsListener>& t);

protected:
    void Awake() override;

private:
    template <class... Args>
    static void Forward(void (AdressableEvents::*route)(Args...), Args... args);
};
