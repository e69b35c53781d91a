#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Switches the screens of a menu and re-raises a few menu-wide events. Which screen is which and
// what the events do is scene data.
class MenuManager : public engine::SceneComponent {
public:
    // The pressed button's rectangle.
    class TransfromEvent : public engine::ConfigurableEvent<engine::Ref<engine::RectTransform>> {};
    // (screen index, on or off)
    class IntEvent : public engine::ConfigurableEvent<int, bool> {};

    TransfromEvent buttonPressedEvent;
    // By index; entries may be empty.
    std::vector<engine::Ref<engine::SceneObject>> screens;
    // One per screen index, raised instead of switching `screens` while useEventsScreen is set.
    std::vector<engine::ConfigurableEvent<>> screensEvents;
    bool useEventsScreen = false;
    IntEvent enableScreenEvent;
    engine::ConfigurableEvent<> disableMenuLearnEvent;
    engine::Ref<engine::SceneObject> subLearnGroup;
    engine::Ref<engine::SceneObject> menuObjects;

    void CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform);
    void CallEnableScreenEvent(int index, bool value);
    void CallDisableMenuLearnEvent();
    // With useEventsScreen the screen's event decides what happens and `value` is not read;
    // otherwise the screen is switched on or off. Other screens are left as they are.
    void EnableScreen(int index, bool value);
    void EnableSubLearnGroup(bool value);
    void DisableScreens();

    static void Describe(engine::TypeBuilder<MenuManager>& t);
};

}  // namespace Tumbalo::NewClass
