/*
 * Supplies the colours step of ButtonMenu's flow and inherits its scene data fields and
 * operations.
 */
#include "game/legacy/Colors.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Colors::Action() {
    if (Game* game = Game::instance.Get()) game->InitializeColors();
}

void Colors::Describe(engine::TypeBuilder<Colors>& t) {
    t.Base<ButtonMenu>();
}

}  // namespace Tumbalo::OldClass
