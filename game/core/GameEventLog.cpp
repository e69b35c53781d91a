/*
 * Hands each event to the debug log and then directly to the listeners, in the order they were
 * added.
 */
#include "game/core/GameEventLog.h"

#include "engine/assets/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace game {

GameEventLog::GameEventLog(engine::World& world) {
    // The lambda holds its own share of the flag, so it can still test it after the service is
    // destroyed and then leaves `this` alone.
    world.Scenes().AddSceneLoadedListener([this, alive = alive](const engine::Scene& scene) {
        if (*alive) Raise(kScreenShown, scene.Name());
    });
}

GameEventLog::~GameEventLog() {
    *alive = false;
}

void GameEventLog::Raise(std::string_view name, std::string_view value) {
    engine::Log::Debug("game event " + std::string(name) + ": " + std::string(value));
    const GameEventEntry entry{std::string(name), std::string(value)};
    // A listener may add another; it hears the next event.
    for (const auto& listener : std::vector(listeners))
        listener(entry);
}

void GameEventLog::AddListener(Listener listener) {
    listeners.push_back(std::move(listener));
}

}  // namespace game
