/*
 * Turns a call from scene data into an entry of the world's GameEventLog; Raise chooses the value
 * and RaiseValue checks the name.
 */
#include "game/core/GameEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameEventLog.h"

namespace Tumbalo::NewClass {

void GameEvent::Raise() {
    RaiseValue(value.empty() ? SceneShown() : value);
}

// An empty `text` is passed on unchanged; only Raise puts the scene name in its place.
void GameEvent::RaiseValue(std::string text) {
    if (eventName.empty()) {
        faults.Report(*this, "eventName",
                      "a game event needs a name; none is given, so nothing is raised");
        return;
    }
    GetWorld().GetService<game::GameEventLog>().Raise(eventName, text);
}

std::string GameEvent::SceneShown() const {
    const engine::Scene* scene = GetSceneObject().GetScene();
    // The persistent scene's name would not tell which screen is shown, hence the active one.
    if (!scene || scene->IsPersistent()) scene = GetWorld().ActiveScene();
    return scene ? scene->Name() : std::string();
}

void GameEvent::Describe(engine::TypeBuilder<GameEvent>& t) {
    t.Field("eventName", &GameEvent::eventName)
        .Field("value", &GameEvent::value)
        .Operation("Raise", &GameEvent::Raise)
        .Operation("RaiseValue", &GameEvent::RaiseValue);
}

}  // namespace Tumbalo::NewClass
