/*
 * Enters the puzzle's types in the type registry under their full names, by which scene data
 * refers to them. Types attached to scene objects go in as components; PuzzleType and the piece's
 * move event, which are values held inside components, go in as records. Both records are
 * registered before the components that contain them.
 */
#include "game/minigames/puzzle/PuzzleTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/puzzle/Piece.h"
#include "game/minigames/puzzle/PiecePositions.h"
#include "game/minigames/puzzle/PuzzleController.h"
#include "game/minigames/puzzle/PuzzleControllerListener.h"
#include "game/minigames/puzzle/PuzzleGroupImage.h"
#include "game/minigames/puzzle/PuzzleType.h"

namespace game {

void RegisterPuzzleTypes() {
    using engine::TypeRegistry;
    namespace pz = Quirlo::NewClass::PuzzleMiniGame;
    TypeRegistry::Record<pz::PuzzleType>("Quirlo::NewClass::PuzzleMiniGame::PuzzleType");
    TypeRegistry::Component<pz::PuzzleGroupImage>(
        "Quirlo::NewClass::PuzzleMiniGame::PuzzleGroupImage");
    TypeRegistry::Component<pz::PiecePositions>("Quirlo::NewClass::PuzzleMiniGame::PiecePositions");
    TypeRegistry::Record<pz::Piece::TransformEvent>(
        "Quirlo::NewClass::PuzzleMiniGame::Piece::TransformEvent");
    TypeRegistry::Component<pz::Piece>("Quirlo::NewClass::PuzzleMiniGame::Piece");
    TypeRegistry::Component<pz::PuzzleController>(
        "Quirlo::NewClass::PuzzleMiniGame::PuzzleController");
    TypeRegistry::Component<pz::PuzzleControllerListener>(
        "Quirlo::NewClass::PuzzleMiniGame::PuzzleControllerListener");
}

}  // namespace game
