/*
 * Gives a screen local operations with the same names as the hub's, so its buttons need no direct
 * binding to an object that may stand in another scene. Awake looks the hub up once, and each call
 * goes through Forward, which passes it to the hub's method of the same name; the scene names and
 * events stay with the hub.
 */
#include "game/core/SceneEventsListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {

void SceneEventsListener::Awake() {
    // The assignment is unconditional: the result of the search, even an empty one, replaces what
    // the field held before.
    sceneEvents = GetWorld().FindFirstObjectByType<SceneEvents>();
}

// Takes the hub's method as a member pointer, so the test for a missing hub stands in one place. A
// call without a hub is dropped without a log entry.
void SceneEventsListener::Forward(void (SceneEvents::*route)()) {
    if (SceneEvents* hub = sceneEvents.Get()) (hub->*route)();
}

void SceneEventsListener::CallIntroEvent() {
    Forward(&SceneEvents::CallIntroEvent);
}
void SceneEventsListener::CallMainMenuEvent() {
    Forward(&SceneEvents::CallMainMenuEvent);
}
void SceneEventsListener::CallMainToLearnMenuEvent() {
    Forward(&SceneEvents::CallMainToLearnMenuEvent);
}
void SceneEventsListener::CallMiniGameToLearnMenuEvent() {
    Forward(&SceneEvents::CallMiniGameToLearnMenuEvent);
}
void SceneEventsListener::CallLearnVowelsEvent() {
    Forward(&SceneEvents::CallLearnVowelsEvent);
}
void SceneEventsListener::CallLearnAlphabetEvent() {
    Forward(&SceneEvents::CallLearnAlphabetEvent);
}
void SceneEventsListener::CallLearnNumberEvent() {
    Forward(&SceneEvents::CallLearnNumberEvent);
}
void SceneEventsListener::CallLearnColorsEvent() {
    Forward(&SceneEvents::CallLearnColorsEvent);
}
void SceneEventsListener::CallLearnAnimalsEvent() {
    Forward(&SceneEvents::CallLearnAnimalsEvent);
}
void SceneEventsListener::CallLearnSizeEvent() {
    Forward(&SceneEvents::CallLearnSizeEvent);
}
void SceneEventsListener::CallLearnShapesEvent() {
    Forward(&SceneEvents::CallLearnShapesEvent);
}
void SceneEventsListener::CallLearnMusicEvent() {
    Forward(&SceneEvents::CallLearnMusicEvent);
}
void SceneEventsListener::CallPracticeMenuEvent() {
    Forward(&SceneEvents::CallPracticeMenuEvent);
}
void SceneEventsListener::CallPlayMenuEvent() {
    Forward(&SceneEvents::CallPlayMenuEvent);
}

void SceneEventsListener::Describe(engine::TypeBuilder<SceneEventsListener>& t) {
    using L = SceneEventsListener;
    // Taking the address of the private methods works because Describe is a member of the class.
    // No Raises is given, since the events belong to the hub.
    t.Field("sceneEvents", &L::sceneEvents)
        .Operation("CallIntroEvent", &L::CallIntroEvent)
        .Operation("CallMainMenuEvent", &L::CallMainMenuEvent)
        .Operation("CallMainToLearnMenuEvent", &L::CallMainToLearnMenuEvent)
        .Operation("CallMiniGameToLearnMenuEvent", &L::CallMiniGameToLearnMenuEvent)
        .Operation("CallLearnVowelsEvent", &L::CallLearnVowelsEvent)
        .Operation("CallLearnAlphabetEvent", &L::CallLearnAlphabetEvent)
        .Operation("CallLearnNumberEvent", &L::CallLearnNumberEvent)
        .Operation("CallLearnColorsEvent", &L::CallLearnColorsEvent)
        .Operation("CallLearnAnimalsEvent", &L::CallLearnAnimalsEvent)
        .Operation("CallLearnSizeEvent", &L::CallLearnSizeEvent)
        .Operation("CallLearnShapesEvent", &L::CallLearnShapesEvent)
        .Operation("CallLearnMusicEvent", &L::CallLearnMusicEvent)
        .Operation("CallPracticeMenuEvent", &L::CallPracticeMenuEvent)
        .Operation("CallPlayMenuEvent", &L::CallPlayMenuEvent);
}

}  // namespace Tumbalo::NewClass
