/*
 * Gives the menu-slot marker an empty description, since it has no fields or operations.
 */
#include "game/minigames/puzzle/PiecePositions.h"

#include "engine/reflect/TypeBuilder.h"

namespace Quirlo::NewClass::PuzzleMiniGame {

void PiecePositions::Describe(engine::TypeBuilder<PiecePositions>&) {}

}  // namespace Quirlo::NewClass::PuzzleMiniGame
