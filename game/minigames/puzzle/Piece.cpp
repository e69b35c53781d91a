/*
 * Moves a puzzle piece from its solved place to a menu slot and pairs it with its drop target by a
 * shared tag. SetupPiece detaches the target, moves the piece and tags both; ResetPiece attaches
 * the target again and clears the placement flags, so that the next SetupPiece can act. A missing
 * slot or tag carrier is logged with the piece's path, while other empty references are skipped
 * silently.
 */
#include "game/minigames/puzzle/Piece.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/events/CustomTag.h"
#include "game/events/EventCollisionCustomTag.h"

namespace Quirlo::NewClass::PuzzleMiniGame {

namespace {

void Warn(const engine::SceneComponent& piece, const std::string& what) {
    engine::Log::Warning(engine::Str("Piece '", piece.GetSceneObject().Path(), "': ", what));
}

}  // namespace

void Piece::ResetPiece() {
    // The piece itself is not moved. spriteInitialized stays set, so its copy of the picture is
    // used again for the next puzzle.
    if (engine::Transform* t = pieceTarget.Get()) t->SetParent(&GetTransform(), true);
    piecePlacedInPuzzle = false;
    piecePlacedInMenu = false;
}

void Piece::SetupPiece(int index, engine::Ref<engine::Transform> menuObject) {
    // Repeating the setup would pull a piece already laid in the puzzle back to its slot.
    if (piecePlacedInMenu) return;
    const engine::Transform* slot = menuObject.Get();
    // Tested before anything changes: the flag stays false, so a later call with a real slot can
    // still set the piece up.
    if (!slot) {
        Warn(*this, engine::Str("SetupPiece(", index,
                                ") needs a menu slot to go to and has none; the piece stays"));
        return;
    }
    // Must come before SetPosition: a target still under the piece would travel to the menu with
    // it.
    SetupTarget();
    initialRandomPosition = slot->Position();
    GetTransform().SetPosition(initialRandomPosition);
    GetTransform().SetLocalScale(slot->LocalScale());
    target = menuObject;
    TagPair(index);
    piecePlacedInMenu = true;
}

// The target stays at the solved place while the piece moves away.
void Piece::SetupTarget() {
    if (engine::SpriteRenderer* border = pieceBorder.Get()) border->SetEnabled(true);
    if (engine::Transform* t = pieceTarget.Get()) t->SetParent(GetTransform().Parent(), true);
}

// Index 3 gives "Piece3" to the piece and to its target's collision event. The halves are handled
// apart, so when one component is missing the other is still tagged.
void Piece::TagPair(int index) {
    const std::string tag = "Piece" + std::to_string(index);
    if (auto* own = GetComponent<Utils::Tags::CustomTag>())
        own->SetTagName(tag);
    else
        Warn(*this, engine::Str("a piece must carry a CustomTag; '", tag, "' is not given to it"));
    auto* zone =
        pieceTarget
            ? pieceTarget->GetSceneObject().GetComponent<Utils::Events::EventCollisionCustomTag>()
            : nullptr;
    if (zone)
        zone->SetTagName(tag);
    else
        Warn(*this, engine::Str("its pieceTarget must carry an EventCollisionCustomTag; '", tag,
                                "' is not given to it"));
}

void Piece::SetTarget(engine::Ref<engine::Transform> value) {
    target = value;
}

void Piece::CallMoveToTargetEvent() {
    if (target) MoveToTargetEvent.Invoke(target);
}

void Piece::ChangeOrderSortingGroup(int value) {
    if (engine::SortingGroup* group = sortingGroup.Get()) group->SetSortingOrder(value);
}

void Piece::Describe(engine::TypeBuilder<Piece>& t) {
    t.Field("spriteInitialized", &Piece::spriteInitialized)
        .Field("target", &Piece::target)
        .Field("pieceTarget", &Piece::pieceTarget)
        .Field("pieceBorder", &Piece::pieceBorder)
        .Field("initialRandomPosition", &Piece::initialRandomPosition)
        .Field("piecePlacedInPuzzle", &Piece::piecePlacedInPuzzle)
        .Field("piecePlacedInMenu", &Piece::piecePlacedInMenu)
        .Field("MoveToTargetEvent", &Piece::MoveToTargetEvent)
        .Field("sortingGroup", &Piece::sortingGroup)
        .Property("SpriteInitialized", &Piece::SpriteInitialized, &Piece::SetSpriteInitialized)
        .Property("PiecePlacedInPuzzle", &Piece::PiecePlacedInPuzzle,
                  &Piece::SetPiecePlacedInPuzzle)
        .Operation("ResetPiece", &Piece::ResetPiece)
        .Operation("SetupPiece", &Piece::SetupPiece)
        .Operation("SetTarget", &Piece::SetTarget)
        .Operation("CallMoveToTargetEvent", &Piece::CallMoveToTargetEvent)
        .Operation("ChangeOrderSortingGroup", &Piece::ChangeOrderSortingGroup);
}

}  // namespace Quirlo::NewClass::PuzzleMiniGame
