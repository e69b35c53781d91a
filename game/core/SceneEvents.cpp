/*
 * Each Call method raises its own event with two names, read from the fields at the moment of the
 * call. The second name is fixed for the route and not looked up, so it does not depend on which
 * scene is really loaded. No scene is loaded here; that is left to whatever scene data binds to
 * the event. The routes form a tree: intro, main menu, then the learn, practice and play menus,
 * with the lessons below the learn menu.
 */
#include "game/core/SceneEvents.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

// The intro has no scene before it, so the second argument is empty; a handler bound here must not
// expect a scene to remove.
void SceneEvents::CallIntroEvent() {
    introEvent.Invoke(introName, std::string());
}
// With introName "Intro" and mainMenuName "Main" the handlers get ("Main", "Intro"), also when the
// call comes from another menu.
void SceneEvents::CallMainMenuEvent() {
    mainMenuEvent.Invoke(mainMenuName, introName);
}
void SceneEvents::CallMainToLearnMenuEvent() {
    mainTolearnMenuEvent.Invoke(learnMenuName, mainMenuName);
}
// The second name stays the main menu's; the mini-game being left is not named, so a binding
// cannot learn it from the arguments.
void SceneEvents::CallMiniGameToLearnMenuEvent() {
    minigameTolearnMenuEvent.Invoke(learnMenuName, mainMenuName);
}
// From here to CallLearnMusicEvent the lessons follow one pattern: the lesson's own name first,
// learnMenuName second. Another lesson needs a name, an event and a method here, their entries in
// Describe, and a forwarding method in SceneEventsListener if screens are to reach it.
void SceneEvents::CallLearnVowelsEvent() {
    learnVowelsEvent.Invoke(learnVowelsName, learnMenuName);
}
void SceneEvents::CallLearnAlphabetEvent() {
    learnAlphabetEvent.Invoke(learnAlphabetName, learnMenuName);
}
void SceneEvents::CallLearnNumberEvent() {
    learnNumberEvent.Invoke(learnNumberName, learnMenuName);
}
void SceneEvents::CallLearnColorsEvent() {
    learnColorsEvent.Invoke(learnColorsName, learnMenuName);
}
void SceneEvents::CallLearnAnimalsEvent() {
    learnAnimalsEvent.Invoke(learnAnimalsName, learnMenuName);
}
void SceneEvents::CallLearnSizeEvent() {
    learnSizeEvent.Invoke(learnSizeName, learnMenuName);
}
void SceneEvents::CallLearnShapesEvent() {
    learnShapesEvent.Invoke(learnShapesName, learnMenuName);
}
void SceneEvents::CallLearnMusicEvent() {
    learnMusicEvent.Invoke(learnMusicName, learnMenuName);
}
// Practice and play hang directly below the main menu, like the learn menu, so the name left is
// mainMenuName.
void SceneEvents::CallPracticeMenuEvent() {
    practiceMenuEvent.Invoke(practiceMenuName, mainMenuName);
}
void SceneEvents::CallPlayMenuEvent() {
    playMenuEvent.Invoke(playMenuName, mainMenuName);
}

void SceneEvents::Describe(engine::TypeBuilder<SceneEvents>& t) {
    using S = SceneEvents;
    // The calls are chained, so their order matters: SceneName qualifies the field just before it
    // and Raises the operation just before it. The strings are the names scene data uses, and
    // those in Raises must equal the event field's name letter for letter, including the small "l"
    // in "mainTolearnMenuEvent".
    t.Field("introName", &S::introName)
        .SceneName()
        .Field("mainMenuName", &S::mainMenuName)
        .SceneName()
        .Field("learnMenuName", &S::learnMenuName)
        .SceneName()
        .Field("learnVowelsName", &S::learnVowelsName)
        .SceneName()
        .Field("learnAlphabetName", &S::learnAlphabetName)
        .SceneName()
        .Field("learnNumberName", &S::learnNumberName)
        .SceneName()
        .Field("learnColorsName", &S::learnColorsName)
        .SceneName()
        .Field("learnAnimalsName", &S::learnAnimalsName)
        .SceneName()
        .Field("learnSizeName", &S::learnSizeName)
        .SceneName()
        .Field("learnShapesName", &S::learnShapesName)
        .SceneName()
        .Field("learnMusicName", &S::learnMusicName)
        .SceneName()
        .Field("practiceMenuName", &S::practiceMenuName)
        .SceneName()
        .Field("playMenuName", &S::playMenuName)
        .SceneName()
        .Field("introEvent", &S::introEvent)
        .Field("mainMenuEvent", &S::mainMenuEvent)
        .Field("mainTolearnMenuEvent", &S::mainTolearnMenuEvent)
        .Field("minigameTolearnMenuEvent", &S::minigameTolearnMenuEvent)
        .Field("learnVowelsEvent", &S::learnVowelsEvent)
        .Field("learnAlphabetEvent", &S::learnAlphabetEvent)
        .Field("learnNumberEvent", &S::learnNumberEvent)
        .Field("learnColorsEvent", &S::learnColorsEvent)
        .Field("learnAnimalsEvent", &S::learnAnimalsEvent)
        .Field("learnSizeEvent", &S::learnSizeEvent)
        .Field("learnShapesEvent", &S::learnShapesEvent)
        .Field("learnMusicEvent", &S::learnMusicEvent)
        .Field("practiceMenuEvent", &S::practiceMenuEvent)
        .Field("playMenuEvent", &S::playMenuEvent)
        .Operation("CallIntroEvent", &S::CallIntroEvent)
        .Raises({"introEvent"})
        .Operation("CallMainMenuEvent", &S::CallMainMenuEvent)
        .Raises({"mainMenuEvent"})
        .Operation("CallMainToLearnMenuEvent", &S::CallMainToLearnMenuEvent)
        .Raises({"mainTolearnMenuEvent"})
        .Operation("CallMiniGameToLearnMenuEvent", &S::CallMiniGameToLearnMenuEvent)
        .Raises({"minigameTolearnMenuEvent"})
        .Operation("CallLearnVowelsEvent", &S::CallLearnVowelsEvent)
        .Raises({"learnVowelsEvent"})
        .Operation("CallLearnAlphabetEvent", &S::CallLearnAlphabetEvent)
        .Raises({"learnAlphabetEvent"})
        .Operation("CallLearnNumberEvent", &S::CallLearnNumberEvent)
        .Raises({"learnNumberEvent"})
        .Operation("CallLearnColorsEvent", &S::CallLearnColorsEvent)
        .Raises({"learnColorsEvent"})
        .Operation("CallLearnAnimalsEvent", &S::CallLearnAnimalsEvent)
        .Raises({"learnAnimalsEvent"})
        .Operation("CallLearnSizeEvent", &S::CallLearnSizeEvent)
        .Raises({"learnSizeEvent"})
        .Operation("CallLearnShapesEvent", &S::CallLearnShapesEvent)
        .Raises({"learnShapesEvent"})
        .Operation("CallLearnMusicEvent", &S::CallLearnMusicEvent)
        .Raises({"learnMusicEvent"})
        .Operation("CallPracticeMenuEvent", &S::CallPracticeMenuEvent)
        .Raises({"practiceMenuEvent"})
        .Operation("CallPlayMenuEvent", &S::CallPlayMenuEvent)
        .Raises({"playMenuEvent"});
}

}  // namespace Tumbalo::NewClass
