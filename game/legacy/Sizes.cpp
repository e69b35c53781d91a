/*
 * Starts the sizes questions when their menu button acts; without a Game instance it does nothing.
 */
#include "game/legacy/Sizes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Sizes::Action() {
    if (Game* game = Game::instance.Get()) game->InitializeSizes();
}

void Sizes::Describe(engine::TypeBuilder<Sizes>& t) {
    t.Base<ButtonMenu>();
}

}  // namespace Tumbalo::OldClass
