#pragma once

#include <string>
#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/DataFaults.h"
#include "game/minigames/puzzle/PuzzleType.h"

namespace engine {
class AudioSource;
class Sprite;
class Text;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {
class SceneObjectData;
class SceneObjectDataArrayX2;
}  // namespace Tumbalo::NewClass

namespace Quirlo::NewClass::PuzzleMiniGame {

class Piece;
class PiecePositions;
class PuzzleGroupImage;

// Sets up one puzzle after another: steps the walk over the picture groups, activates the
// layout for the picture's shape, gives every piece of it one copy of the picture seen through
// its mask, sends the pieces to the menu slots and tags them, and raises WinEvent when every
// piece is in place.
class PuzzleController : public engine::SceneComponent {
public:
    PuzzleType puzzleType;
    engine::Ref<PuzzleGroupImage> puzzleSprite;
    std::vector<engine::Ref<PuzzleGroupImage>> puzzleSprites;
    engine::Ref<engine::Transform> puzzleTypeParent;
    std::vector<engine::Ref<Piece>> pieces;
    engine::Ref<PiecePositions> menuPositions;
    std::vector<engine::Ref<Tumbalo::NewClass::SceneObjectDataArrayX2>> lettersArray;
    engine::Ref<Tumbalo::NewClass::SceneObjectData> sceneObjectData;
    engine::Ref<engine::Sprite> spriteObjectImage;
    engine::Ref<engine::Text> textMesh;
    int indexLanguange = 0;
    int indexLetter = 0;
    int indexObject = 0;
    engine::ConfigurableEvent<> WinEvent;
    engine::Ref<engine::AudioSource> audioSource;
    bool firstTime = false;
    int letterSize = 0;
    int objectSize = 0;

    void SetupPuzzle();
    // WinEvent when every piece is placed (also with none); each passing check raises again.
    void CheckWinCondition();

    // The record's text without the highlight tags of its first letter.
    static std::string PlainWord(std::string text);

    static void Describe(engine::TypeBuilder<PuzzleController>& t);

protected:
    void OnEnable() override;

private:
    void UpdateRandomIndex();
    void UpdateIncreaseIndex();
    void SearchListener();
    bool LoadPieceCollection();
    void SetupPieces();
    void SetupObjectImage();
    void LoadPuzzleImage();
    void GiveCopy(Piece& piece);

    game::DataFaults faults;
};

}  // namespace Quirlo::NewClass::PuzzleMiniGame
