/*
 * Starts the shapes questions when their menu button acts; without a Game instance it does
 * nothing.
 */
#include "game/legacy/Shape.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Shape::Action() {
    if (Game* game = Game::instance.Get()) game->InitializeShapes();
}

void Shape::Describe(engine::TypeBuilder<Shape>& t) {
    t.Base<ButtonMenu>();
}

}  // namespace Tumbalo::OldClass
