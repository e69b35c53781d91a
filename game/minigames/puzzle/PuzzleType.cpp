/*
 * Names the two layout lists for scene data; the controller reads both at one index, so their
 * entries must stay paired.
 */
#include "game/minigames/puzzle/PuzzleType.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/puzzle/PuzzleGroupImage.h"

namespace Quirlo::NewClass::PuzzleMiniGame {

void PuzzleType::Describe(engine::TypeBuilder<PuzzleType>& t) {
    t.Field("puzzleTypes", &PuzzleType::puzzleTypes)
        .Field("puzzleGroupImages", &PuzzleType::puzzleGroupImages);
}

}  // namespace Quirlo::NewClass::PuzzleMiniGame
