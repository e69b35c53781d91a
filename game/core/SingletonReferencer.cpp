/*
 * Registers the one reference twice: as the field game, and as the property Game that goes through
 * the accessors.
 */
#include "game/core/SingletonReferencer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tumbalo::NewClass {

void SingletonReferencer::Describe(engine::TypeBuilder<SingletonReferencer>& t) {
    t.Field("game", &SingletonReferencer::game)
        .Property("Game", &SingletonReferencer::Game, &SingletonReferencer::SetGame);
}

}  // namespace Tumbalo::NewClass
