/*
 * Starts the numbers questions when their menu button acts; without a Game instance it does
 * nothing.
 */
#include "game/legacy/Numbers.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Numbers::Action() {
    if (Game* game = Game::instance.Get()) game->InitializeNumbers();
}

void Numbers::Describe(engine::TypeBuilder<Numbers>& t) {
    t.Base<ButtonMenu>();
}

}  // namespace Tumbalo::OldClass
