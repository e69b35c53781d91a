#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/menus/MenuManager.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Lets buttons in other screens reach a MenuManager. It finds one only when scene data calls
// Search(); until then, and once that manager is gone, every call does nothing.
class MenuManagerListener : public engine::SceneComponent {
public:
    engine::Ref<MenuManager> menuManager;

    void CallDisableMenuLearnEvent();

    static void Describe(engine::TypeBuilder<MenuManagerListener>& t);

private:
    void Search();
    // The first three raise the manager's events directly; the last three call its operations.
    void CallButtonPresedEvent(engine::Ref<engine::RectTransform> rectTransform);
    void CallEnableScreenEvent(int index, bool value);
    void EnableScreen(int index, bool value);
    void EnableSubLearnGroup(bool value);
    void DisableScreens();
};

}  // namespace Tumbalo::NewClass
