#pragma once

#include "engine/base/Vector3.h"
#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/scene/Transform.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::PuzzleMiniGame {

// One jigsaw piece. Authored at its solved place with its drop target under it; set up, it
// leaves the target there, goes to a menu slot and is tagged "Piece<k>" together with its
// target, so that only its own target accepts it. Dragging, landing and snapping are scene
// data bound to its operations and its move event.
class Piece : public engine::SceneComponent {
public:
    class TransformEvent : public engine::ConfigurableEvent<engine::Ref<engine::Transform>> {};

    bool spriteInitialized = false;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> pieceTarget;
    engine::Ref<engine::SpriteRenderer> pieceBorder;
    engine::Vector3 initialRandomPosition;
    bool piecePlacedInPuzzle = false;
    bool piecePlacedInMenu = false;
    TransformEvent MoveToTargetEvent;
    engine::Ref<engine::SortingGroup> sortingGroup;

    bool SpriteInitialized() const { return spriteInitialized; }
    void SetSpriteInitialized(bool value) { spriteInitialized = value; }
    bool PiecePlacedInPuzzle() const { return piecePlacedInPuzzle; }
    void SetPiecePlacedInPuzzle(bool value) { piecePlacedInPuzzle = value; }

    // The target back under the piece, where it stays in place; both flags cleared.
    void ResetPiece();
    // Sends the piece to `menuObject` (a menu slot) and tags it with `index`; once per reset.
    void SetupPiece(int index, engine::Ref<engine::Transform> menuObject);
    void SetTarget(engine::Ref<engine::Transform> value);
    void CallMoveToTargetEvent();
    void ChangeOrderSortingGroup(int value);

    static void Describe(engine::TypeBuilder<Piece>& t);

private:
    void SetupTarget();
    void TagPair(int index);
};

}  // namespace Quirlo::NewClass::PuzzleMiniGame
