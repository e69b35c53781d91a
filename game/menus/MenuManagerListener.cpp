/*
 * Relays menu calls to a MenuManager located at run time. Search stores the manager, and each
 * relay method checks that reference before using it, so calls made without a manager are dropped
 * silently and not queued. Run Search before the first call that matters.
 */
#include "game/menus/MenuManagerListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {

// Each call overwrites the stored manager with the new result, even if one was already assigned.
void MenuManagerListener::Search() {
    menuManager = GetWorld().FindFirstObjectByType<MenuManager>();
}

// Invokes the manager's public event itself, which has the same effect as the manager's own method
// of this name.
void MenuManagerListener::CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform) {
    if (MenuManager* m = menuManager.Get()) m->buttonPressedEvent.Invoke(rectTransform);
}

void MenuManagerListener::CallEnableScreenEvent(int index, bool value) {
    if (MenuManager* m = menuManager.Get()) m->enableScreenEvent.Invoke(index, value);
}

void MenuManagerListener::CallDisableMenuLearnEvent() {
    if (MenuManager* m = menuManager.Get()) m->disableMenuLearnEvent.Invoke();
}

// The manager does the range check and decides between event and direct switching.
void MenuManagerListener::EnableScreen(int index, bool value) {
    if (MenuManager* m = menuManager.Get()) m->EnableScreen(index, value);
}

void MenuManagerListener::EnableSubLearnGroup(bool value) {
    if (MenuManager* m = menuManager.Get()) m->EnableSubLearnGroup(value);
}

void MenuManagerListener::DisableScreens() {
    if (MenuManager* m = menuManager.Get()) m->DisableScreens();
}

void MenuManagerListener::Describe(engine::TypeBuilder<MenuManagerListener>& t) {
    using L = MenuManagerListener;
    t.Field("menuManager", &L::menuManager)
        .Operation("Search", &L::Search)
        .Operation("CallButtonPresedEvent", &L::CallButtonPresedEvent)
        .Operation("CallEnableScreenEvent", &L::CallEnableScreenEvent)
        .Operation("CallDisableMenuLearnEvent", &L::CallDisableMenuLearnEvent)
        .Operation("EnableScreen", &L::EnableScreen)
        .Operation("EnableSubLearnGroup", &L::EnableSubLearnGroup)
        .Operation("DisableScreens", &L::DisableScreens);
}

}  // namespace Tumbalo::NewClass
