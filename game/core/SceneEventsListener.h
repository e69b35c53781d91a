#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/SceneEvents.h"

namespace Tumbalo::NewClass {

// Stands in a screen and forwards its buttons to the SceneEvents hub it found when created
// (the first active one of the loaded scenes). A hub created later is not seen; without a hub,
// or once it is destroyed, every call does nothing.
class SceneEventsListener : public engine::SceneComponent {
public:
    engine::Ref<SceneEvents> sceneEvents;

    void CallMainToLearnMenuEvent();
    void CallMiniGameToLearnMenuEvent();
    void CallLearnVowelsEvent();
    void CallLearnAlphabetEvent();
    void CallLearnNumberEvent();
    void CallLearnColorsEvent();
    void CallLearnAnimalsEvent();
    void CallLearnSizeEvent();
    void CallLearnShapesEvent();
    void CallLearnMusicEvent();

    static void Describe(engine::TypeBuilder<SceneEventsListener>& t);

protected:
    void Awake() override;

private:
    // Not public, still bound from scene data.
    void CallIntroEvent();
    void CallMainMenuEvent();
    void CallPracticeMenuEvent();
    void CallPlayMenuEvent();

    void Forward(void (SceneEvents::*route)());
};

}  // namespace Tumbalo::NewClass
