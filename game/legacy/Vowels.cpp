/*
 * Starts the vowels questions on the current game when the button acts; without a game nothing
 * happens.
 */
#include "game/legacy/Vowels.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/legacy/Game.h"

namespace Tumbalo::OldClass {

void Vowels::Action() {
    if (Game* game = Game::instance.Get()) game->InitializeVowels();
}

void Vowels::Describe(engine::TypeBuilder<Vowels>& t) {
    t.Base<ButtonMenu>();
}

}  // namespace Tumbalo::OldClass
