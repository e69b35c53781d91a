#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/AssetReference.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// The hub of the menus' screen templates: it holds their asset references and the objects
// created from them, and raises the events that name what to load, create, show, hide, place,
// delete or release. Scene data binds the events to AdressableLoader; the created screens hand
// themselves back through their AdressableEventsListener.
class AdressableEvents : public engine::SceneComponent {
public:
    class SceneNameEvent : public engine::ConfigurableEvent<engine::AssetReference> {};
    class ObjectEvent : public engine::ConfigurableEvent<engine::Ref<engine::SceneObject>> {};
    class AssetAndObjectEvent : public engine::ConfigurableEvent<engine::AssetReference,
                                                                 engine::Ref<engine::SceneObject>> {
    };
    class ObjectBoolEvent
        : public engine::ConfigurableEvent<engine::Ref<engine::SceneObject>, bool> {};
    // (parent, child)
    class ParentEvent : public engine::ConfigurableEvent<engine::Ref<engine::Transform>,
                                                         engine::Ref<engine::Transform>> {};

    // The most recently created hub; a destroyed hub reads as empty.
    static engine::Ref<AdressableEvents> instance;

    engine::AssetReference introRef;
    engine::AssetReference mainMenuRef;
    engine::AssetReference learnMenuBackgroundRef;
    engine::AssetReference learnMenuButtonsParentRef;
    engine::AssetReference eventSystemRef;

    SceneNameEvent loadAndSpawnSceneEvent;
    SceneNameEvent spawnSceneEvent;
    ObjectEvent deleteObjectEvent;
    AssetAndObjectEvent deleteAndReleaseEvent;
    ObjectBoolEvent enableObjectEvent;
    ParentEvent parentingEvent;

    // The last object handed back for each screen; empty until then and once it is destroyed.
    const engine::Ref<engine::SceneObject>& IntroPref() const { return introPref; }
    void SetIntroPref(engine::Ref<engine::SceneObject> go) { introPref = go; }
    const engine::Ref<engine::SceneObject>& MainMenuPref() const { return mainMenuPref; }
    void SetMainMenuPref(engine::Ref<engine::SceneObject> go) { mainMenuPref = go; }
    const engine::Ref<engine::SceneObject>& LearnMenuPref() const { return learnMenuPref; }
    void SetLearnMenuPref(engine::Ref<engine::SceneObject> go) { learnMenuPref = go; }
    const engine::Ref<engine::SceneObject>& LearnMenuButtonsParentPref() const {
        return learnMenuButtonsParentPref;
    }
    void SetLearnMenuButtonsParentPref(engine::Ref<engine::SceneObject> go) {
        learnMenuButtonsParentPref = go;
    }
    // The option buttons in hand-back order; only ever appended to (destroyed ones read empty).
    std::vector<engine::Ref<engine::SceneObject>>& LearnMenuButtonsContentPref() {
        return learnMenuButtonsContentPref;
    }
    void SetLearnMenuButtonsContentPref(std::vector<engine::Ref<engine::SceneObject>> list) {
        learnMenuButtonsContentPref = std::move(list);
    }

    void CallLoadIntroEvent();
    void CallRemoveIntroEvent();
    void CallLoadEventSystemEvent();
    void CallLoadMainMenuEvent();
    void CallSpawnMainMenuEvent();
    void CallEnableMainMenuEvent(bool value);
    // The instance goes; the reference stays loaded, so CallSpawnMainMenuEvent shows it again.
    void CallRemoveMainMenuEvent();
    // The background now, the button container 0.15 s later.
    void CallLoadLearnMenuEvent();
    void CallEnableLearnMenuEvent(bool value);
    // The background now, the button container 0.1 s later.
    void CallRemoveLearnMenuEvent();
    void CallLoadLearnMenuButtonsEvent();
    // Puts the container under the background, once both have been handed back.
    void CallParentingLearnMenuButtonsEvent();
    void CallRemoveLearnMenuButtonsEvent();
    void CallLoadLearnMenuButtonsContent(engine::AssetReference assetReference);
    // Puts one option button into the container, once both have been handed back.
    void CallParentingLearnMenuButtonsContentEvent(engine::Ref<engine::SceneObject> buttonPref);
    void CallRemoveLearnMenuButtonsContentEvent(engine::AssetReference assetReference,
                                                engine::Ref<engine::SceneObject> go);

    static constexpr float kButtonsLoadDelay = 0.15f;
    static constexpr float kButtonsRemoveDelay = 0.1f;

    static void Describe(engine::TypeBuilder<AdressableEvents>& t);

protected:
    void Awake() override;

private:
    engine::FrameTask LoadLearnMenu();
    engine::FrameTask RemoveLearnMenu();
    // Switches the content size fitter, then the horizontal layout group, of `go` on or off
    // (off, they keep the layout last computed). Both must be on `go`.
    void SetupParentLayout(engine::Ref<engine::SceneObject> go, bool value);

    engine::Ref<engine::SceneObject> introPref;
    engine::Ref<engine::SceneObject> mainMenuPref;
    engine::Ref<engine::SceneObject> learnMenuPref;
    engine::Ref<engine::SceneObject> learnMenuButtonsParentPref;
    std::vector<engine::Ref<engine::SceneObject>> learnMenuButtonsContentPref;
};
