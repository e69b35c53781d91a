/*
 * Switches menu screens and raises menu events for scene data to react to. The Call methods only
 * invoke their event and touch no screen themselves, while the Enable and Disable methods act on
 * the referenced objects. EnableScreen works in one of two modes, chosen by useEventsScreen:
 * raising an event per screen or switching the screen object directly.
 */
#include "game/menus/MenuManager.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void MenuManager::CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform) {
    buttonPressedEvent.Invoke(rectTransform);
}

// Raising this event does not call EnableScreen; a screen changes only if a listener does so.
void MenuManager::CallEnableScreenEvent(int index, bool value) {
    enableScreenEvent.Invoke(index, value);
}

void MenuManager::CallDisableMenuLearnEvent() {
    disableMenuLearnEvent.Invoke();
}

void MenuManager::EnableScreen(int index, bool value) {
    // The limit comes from the list in use. With 4 screens but 2 screen events, index 3 is valid
    // in direct mode and refused with a warning in event mode.
    const std::size_t count = useEventsScreen ? screensEvents.size() : screens.size();
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        engine::Log::Warning(engine::Str("MenuManager.EnableScreen on '", GetSceneObject().Path(),
                                         "': screen ", index, " is outside the ", count,
                                         useEventsScreen ? " screen events" : " screens",
                                         ", so nothing changes"));
        return;
    }
    if (useEventsScreen) {
        screensEvents[index].Invoke();
        return;
    }
    // An empty entry is skipped without a warning, unlike an index out of range.
    if (engine::SceneObject* screen = screens[index].Get()) screen->SetActive(value);
}

// Both objects receive the same value, so they show and hide together; either may be unassigned.
void MenuManager::EnableSubLearnGroup(bool value) {
    if (engine::SceneObject* group = subLearnGroup.Get()) group->SetActive(value);
    if (engine::SceneObject* objects = menuObjects.Get()) objects->SetActive(value);
}

void MenuManager::DisableScreens() {
    // Copied first: a screen switched off may change what the list holds.
    const std::vector<engine::Ref<engine::SceneObject>> all = screens;
    for (const engine::Ref<engine::SceneObject>& screen : all)
        if (engine::SceneObject* s = screen.Get()) s->SetActive(false);
}

// Each Raises entry follows the operation that invokes the named event, so keep the pairs together
// when adding operations.
void MenuManager::Describe(engine::TypeBuilder<MenuManager>& t) {
    using M = MenuManager;
    t.Field("buttonPressedEvent", &M::buttonPressedEvent)
        .Field("screens", &M::screens)
        .Field("screensEvents", &M::screensEvents)
        .Field("useEventsScreen", &M::useEventsScreen)
        .Field("enableScreenEvent", &M::enableScreenEvent)
        .Field("disableMenuLearnEvent", &M::disableMenuLearnEvent)
        .Field("subLearnGroup", &M::subLearnGroup)
        .Field("menuObjects", &M::menuObjects)
        .Operation("CallButtonPresedEvent", &M::CallButtonPresedEvent)
        .Raises({"buttonPressedEvent"})
        .Operation("CallEnableScreenEvent", &M::CallEnableScreenEvent)
        .Raises({"enableScreenEvent"})
        .Operation("CallDisableMenuLearnEvent", &M::CallDisableMenuLearnEvent)
        .Raises({"disableMenuLearnEvent"})
        .Operation("EnableScreen", &M::EnableScreen)
        .Operation("EnableSubLearnGroup", &M::EnableSubLearnGroup)
        .Operation("DisableScreens", &M::DisableScreens);
}

}  // namespace Tumbalo::NewClass
