/*
 * Opens the settings panel from a button: Action plays the click, shows the panel and records the
 * new state in one call.
 */
#include "game/legacy/MenuConfiguration.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/legacy/ClickSound.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void MenuConfiguration::Action() {
    PlayClick(audioSource.Get());
    if (engine::SceneObject* panel = menuConfiguration.Get()) panel->SetActive(true);
    // MovePlanets sets no trigger in this state, so opening the settings does not ask the planets
    // to move.
    if (Game* game = Game::instance.Get()) game->gameState = GameState::MenuConfiguration;
}

void MenuConfiguration::Describe(engine::TypeBuilder<MenuConfiguration>& t) {
    t.Field("menuConfiguration", &MenuConfiguration::menuConfiguration)
        .Field("audioSource", &MenuConfiguration::audioSource)
        .Operation("Action", &MenuConfiguration::Action);
}

}  // namespace Tumbalo::OldClass
