#pragma once

#include <string>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// The hub of scene navigation: it knows every scene name and raises one event per route with
// (scene to show, scene left). Scene data binds each event to a SceneLoader operation.
class SceneEvents : public engine::SceneComponent {
public:
    // (name of the scene to show, name of the scene being left)
    class SceneNameEvent : public engine::ConfigurableEvent<std::string, std::string> {};

    std::string introName;
    std::string mainMenuName;
    std::string learnMenuName;
    std::string learnVowelsName;
    std::string learnAlphabetName;
    std::string learnNumberName;
    std::string learnColorsName;
    std::string learnAnimalsName;
    std::string learnSizeName;
    std::string learnShapesName;
    std::string learnMusicName;
    std::string practiceMenuName;
    std::string playMenuName;

    SceneNameEvent introEvent;
    SceneNameEvent mainMenuEvent;
    SceneNameEvent mainTolearnMenuEvent;
    SceneNameEvent minigameTolearnMenuEvent;
    SceneNameEvent learnVowelsEvent;
    SceneNameEvent learnAlphabetEvent;
    SceneNameEvent learnNumberEvent;
    SceneNameEvent learnColorsEvent;
    SceneNameEvent learnAnimalsEvent;
    SceneNameEvent learnSizeEvent;
    SceneNameEvent learnShapesEvent;
    SceneNameEvent learnMusicEvent;
    SceneNameEvent practiceMenuEvent;
    SceneNameEvent playMenuEvent;

    void CallIntroEvent();
    void CallMainMenuEvent();
    void CallMainToLearnMenuEvent();
    // Same pair as CallMainToLearnMenuEvent; only the event differs, so scene data can bind
    // the way back from a mini-game differently.
    void CallMiniGameToLearnMenuEvent();
    void CallLearnVowelsEvent();
    void CallLearnAlphabetEvent();
    void CallLearnNumberEvent();
    void CallLearnColorsEvent();
    void CallLearnAnimalsEvent();
    void CallLearnSizeEvent();
    void CallLearnShapesEvent();
    void CallLearnMusicEvent();
    void CallPracticeMenuEvent();
    void CallPlayMenuEvent();

    static void Describe(engine::TypeBuilder<SceneEvents>& t);
};

}  // namespace Tumbalo::NewClass
