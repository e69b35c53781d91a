/*
 * Chooses the next picture and rebuilds the puzzle around it. Enabling the controller and calling
 * SetupPuzzle take the same path: LoadPieceCollection steps the indexes and checks the content,
 * then the layout is switched, the pieces go to the menu, and the picture, word and sound follow.
 * puzzleSprite, puzzleTypeParent and spriteObjectImage carry results from one step to the next, so
 * the order matters. Content that does not fit is reported through faults, and the step concerned
 * returns early.
 */
#include "game/minigames/puzzle/PuzzleController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/content/SceneObjectData.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/core/Game.h"
#include "game/minigames/puzzle/Piece.h"
#include "game/minigames/puzzle/PiecePositions.h"
#include "game/minigames/puzzle/PuzzleControllerListener.h"
#include "game/minigames/puzzle/PuzzleGroupImage.h"

namespace Quirlo::NewClass::PuzzleMiniGame {

namespace nc = Tumbalo::NewClass;

namespace {

const char* LanguageName(int index) {
    return index == 0 ? "Spanish" : index == 1 ? "English" : "unknown";
}

// The int result lets possibly negative indexes be compared correctly and makes an empty list less
// one come to -1.
template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

}  // namespace

void PuzzleController::OnEnable() {
    // Handed over first, so the listener already points at this controller when the setup runs.
    SearchListener();
    SetupPuzzle();
}

void PuzzleController::SearchListener() {
    engine::SceneObject* game = GetWorld().FindActiveObject("Game");
    if (!game) return;
    if (auto* listener = game->GetComponent<PuzzleControllerListener>())
        listener->Search(engine::Ref<PuzzleController>(this));
}

// The pieces are reset only once the next record and its layout are known to exist, so a
// setup that content cannot satisfy leaves the puzzle on the screen as it was.
void PuzzleController::SetupPuzzle() {
    if (!LoadPieceCollection()) return;
    // Clears piecePlacedInMenu, without which SetupPiece would return at once and leave the pieces
    // where the last puzzle ended.
    for (const auto& piece : pieces)
        if (Piece* p = piece.Get()) p->ResetPiece();
    const int layout = sceneObjectData->SquareImage() ? 0 : 1;
    for (const auto& root : puzzleType.puzzleTypes)
        if (engine::SceneObject* r = root.Get()) r->SetActive(false);
    // LoadPieceCollection has checked both entries at this index, so they are used without another
    // test.
    engine::SceneObject& root = *puzzleType.puzzleTypes[static_cast<std::size_t>(layout)];
    root.SetActive(true);
    puzzleTypeParent = &root.GetTransform();
    puzzleSprite = puzzleType.puzzleGroupImages[static_cast<std::size_t>(layout)];
    // Comes before the two picture steps: LoadPuzzleImage then also fills the copies just made,
    // and it needs the sprite that SetupObjectImage stores.
    SetupPieces();
    SetupObjectImage();
    LoadPuzzleImage();
    if (engine::SceneObject* border = puzzleSprite->borderImage.Get()) border->SetActive(true);
}

// Reads only the language. indexLetter and indexObject keep the values they have, and these choose
// the first puzzle's picture.
void PuzzleController::UpdateRandomIndex() {
    indexLanguange = static_cast<int>(nc::Game::LanguageIndex());
}

// Steps one record on or, after a group's last record, into the next group. With three records
// objectSize is 2: object 0 goes to 1, 1 goes to 2, and from 2 the walk enters the next group at
// object 1. The language is read again each time, so a change of language applies the same indexes
// to another list.
void PuzzleController::UpdateIncreaseIndex() {
    indexLanguange = static_cast<int>(nc::Game::LanguageIndex());
    const nc::SceneObjectDataArrayX2* all =
        indexLanguange >= 0 && indexLanguange < Count(lettersArray)
            ? lettersArray[static_cast<std::size_t>(indexLanguange)].Get()
            : nullptr;
    const int groups = all ? Count(all->SceneObjectsDataArrayX2()) : 0;
    letterSize = groups - 1;
    int records = 0;
    if (indexLetter >= 0 && indexLetter < groups) {
        const auto* group =
            all->SceneObjectsDataArrayX2()[static_cast<std::size_t>(indexLetter)].Get();
        records = group ? Count(group->SceneObjectsData()) : 0;
    } else if (all) {
        // A group the other language had: counted as empty, so the walk moves on to group 0.
        faults.Report(
            *this, engine::Str("group ", indexLetter, " is past the ", groups, " groups of the ",
                               LanguageName(indexLanguange), " pictures; the walk starts again"));
    }
    // An empty or missing group gives -1, so the next test holds for any index from 0 up and the
    // walk leaves that group.
    objectSize = records - 1;
    if (indexObject >= objectSize) {
        indexLetter += 1;
        indexObject = 0;
    }
    if (indexLetter >= letterSize) {
        indexLetter = 0;
        indexObject = 0;
    }
    // Runs after the resets too, so a group the walk enters starts at record 1 and needs at least
    // two records.
    indexObject += 1;
}

bool PuzzleController::LoadPieceCollection() {
    // firstTime is false until the first load and true from then on. It is set before the checks,
    // so a first load that fails still counts and the next call steps the walk.
    if (firstTime) {
        UpdateIncreaseIndex();
    } else {
        firstTime = true;
        UpdateRandomIndex();
    }
    const nc::SceneObjectDataArrayX2* all =
        indexLanguange >= 0 && indexLanguange < Count(lettersArray)
            ? lettersArray[static_cast<std::size_t>(indexLanguange)].Get()
            : nullptr;
    if (!all) {
        faults.Report(
            *this,
            engine::Str("lettersArray needs the ", LanguageName(indexLanguange),
                        " pictures at index ", indexLanguange, " and has ", Count(lettersArray),
                        " entries", indexLanguange < Count(lettersArray) ? " (that one empty)" : "",
                        "; no puzzle is set up"));
        return false;
    }
    const auto& groups = all->SceneObjectsDataArrayX2();
    const nc::SceneObjectDataArray* group =
        indexLetter >= 0 && indexLetter < Count(groups)
            ? groups[static_cast<std::size_t>(indexLetter)].Get()
            : nullptr;
    const int records = group ? Count(group->SceneObjectsData()) : 0;
    const engine::Ref<nc::SceneObjectData> record =
        indexObject >= 0 && indexObject < records
            ? group->SceneObjectsData()[static_cast<std::size_t>(indexObject)]
            : engine::Ref<nc::SceneObjectData>();
    if (!record) {
        faults.Report(
            *this,
            engine::Str("picture ", indexObject, " of group ", indexLetter, " is not in the ",
                        LanguageName(indexLanguange), " pictures (", Count(groups),
                        " groups, that one with ", records,
                        " records; every group the walk shows needs at least 2); no puzzle is "
                        "set up"));
        return false;
    }
    const int layout = record->SquareImage() ? 0 : 1;
    const bool hasRoot = layout < Count(puzzleType.puzzleTypes) &&
                         puzzleType.puzzleTypes[static_cast<std::size_t>(layout)];
    const bool hasPicture = layout < Count(puzzleType.puzzleGroupImages) &&
                            puzzleType.puzzleGroupImages[static_cast<std::size_t>(layout)];
    if (!hasRoot || !hasPicture) {
        faults.Report(*this,
                      engine::Str("the ", layout == 0 ? "square" : "other", " picture '",
                                  PlainWord(record->Text()), "' needs layout ", layout,
                                  " (puzzleTypes has ", Count(puzzleType.puzzleTypes),
                                  ", puzzleGroupImages ", Count(puzzleType.puzzleGroupImages),
                                  ", both need a set entry ", layout, "); no puzzle is set up"));
        return false;
    }
    // Stored only after the last check, so a failed load keeps the record of the puzzle on the
    // screen.
    sceneObjectData = record;
    return true;
}

void PuzzleController::SetupPieces() {
    engine::World& world = GetWorld();
    pieces.clear();
    for (Piece* p : world.FindObjectsByType<Piece>())
        pieces.emplace_back(p);
    menuPositions = world.FindFirstObjectByType<PiecePositions>();
    const int slots = menuPositions ? menuPositions->GetSceneObject().ChildCount() : 0;
    // A slot is read for each piece below, so 9 pieces with 8 slots stop here before any piece
    // moves. SetupPuzzle still goes on to set the picture, word and sound.
    if (slots < Count(pieces)) {
        faults.Report(*this,
                      engine::Str("the menu has ", slots, " slots for ", Count(pieces),
                                  " pieces and needs one per piece; the pieces are not set up"));
        return;
    }
    engine::SceneObject& menu = menuPositions->GetSceneObject();
    for (int k = 0; k < Count(pieces); ++k) {
        Piece& piece = *pieces[static_cast<std::size_t>(k)];
        // The copy has to be lined up while the piece still lies at its solved place, so this
        // comes before SetupPiece. Later setups skip it, as the flag outlives ResetPiece.
        if (!piece.SpriteInitialized()) GiveCopy(piece);
        piece.SetupPiece(k, &menu.Child(k).GetTransform());
    }
}

// The copy shows only inside the piece's mask and moves with the piece from then on.
void PuzzleController::GiveCopy(Piece& piece) {
    const engine::SceneObject& original = puzzleSprite->GetSceneObject();
    engine::SceneObject& copy =
        GetWorld().Instantiate(original, &puzzleTypeParent->GetSceneObject());
    // Position and scale are matched while the copy hangs from the layout root. The later
    // SetParent keeps its world place, so the piece's mask shows the part of the picture that
    // belongs there.
    copy.GetTransform().SetPosition(original.GetTransform().Position());
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    copy.GetTransform().SetRotation(engine::Quaternion::Identity());
    auto* image = copy.GetComponent<PuzzleGroupImage>();
    engine::SpriteRenderer* renderer = image ? image->objectImage.Get() : nullptr;
    if (!renderer) renderer = copy.GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    // Left on, the copy's own mask could reveal parts of the picture outside the piece's shape.
    if (auto* mask = copy.GetComponent<engine::SpriteMask>()) mask->SetEnabled(false);
    copy.SetParent(&piece.GetSceneObject(), true);
    if (image)
        if (engine::SceneObject* over = image->overImage.Get()) over->SetActive(false);
    piece.SetSpriteInitialized(true);
}

std::string PuzzleController::PlainWord(std::string text) {
    // Each erase pulls the rest of the text up to the same index, so the search goes on from
    // there. Casa with its first letter wrapped in both tags comes back as plain Casa; an opening
    // tag with another colour or size is left in.
    for (const std::string tag : {"<#FFEF00><size=90>", "</color></size>"})
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.erase(at, tag.size());
    return text;
}

void PuzzleController::SetupObjectImage() {
    spriteObjectImage = sceneObjectData->Image();
    if (engine::SpriteRenderer* image = puzzleSprite->objectImage.Get())
        image->SetSprite(spriteObjectImage);
    if (engine::Text* text = textMesh.Get()) text->SetText(PlainWord(sceneObjectData->Text()));
    if (engine::AudioSource* source = audioSource.Get())
        source->SetClip(sceneObjectData->AudioName());
}

// Writes the new sprite into each holder found, full picture and piece copies alike, which is how
// copies made for an earlier puzzle change their picture.
void PuzzleController::LoadPuzzleImage() {
    puzzleSprites.clear();
    for (PuzzleGroupImage* holder : GetWorld().FindObjectsByType<PuzzleGroupImage>()) {
        puzzleSprites.emplace_back(holder);
        if (engine::SpriteRenderer* image = holder->objectImage.Get())
            image->SetSprite(spriteObjectImage);
    }
}

void PuzzleController::CheckWinCondition() {
    // A reference whose piece is gone counts as placed, so it cannot hold back the win; one live
    // piece with its flag unset does.
    const bool allPlaced = std::all_of(pieces.begin(), pieces.end(), [](const auto& piece) {
        return !piece || piece->PiecePlacedInPuzzle();
    });
    if (allPlaced) WinEvent.Invoke();
}

void PuzzleController::Describe(engine::TypeBuilder<PuzzleController>& t) {
    using P = PuzzleController;
    // The indexes and firstTime are exposed too, so scene data can set where the walk starts.
    t.Field("puzzleType", &P::puzzleType)
        .Field("puzzleSprite", &P::puzzleSprite)
        .Field("puzzleSprites", &P::puzzleSprites)
        .Field("puzzleTypeParent", &P::puzzleTypeParent)
        .Field("pieces", &P::pieces)
        .Field("menuPositions", &P::menuPositions)
        .Field("lettersArray", &P::lettersArray)
        .Field("sceneObjectData", &P::sceneObjectData)
        .Field("spriteObjectImage", &P::spriteObjectImage)
        .Field("textMesh", &P::textMesh)
        .Field("indexLanguange", &P::indexLanguange)
        .Field("indexLetter", &P::indexLetter)
        .Field("indexObject", &P::indexObject)
        .Field("WinEvent", &P::WinEvent)
        .Field("audioSource", &P::audioSource)
        .Field("firstTime", &P::firstTime)
        .Field("letterSize", &P::letterSize)
        .Field("objectSize", &P::objectSize)
        .Operation("SetupPuzzle", &P::SetupPuzzle)
        .Operation("CheckWinCondition", &P::CheckWinCondition)
        .Operation("UpdateRandomIndex", &P::UpdateRandomIndex)
        .Operation("UpdateIncreaseIndex", &P::UpdateIncreaseIndex)
        .Operation("SearchListener", &P::SearchListener);
}

}  // namespace Quirlo::NewClass::PuzzleMiniGame
