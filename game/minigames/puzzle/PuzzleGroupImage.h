#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::PuzzleMiniGame {

// A picture holder of the puzzle: the full picture of a layout, or a piece's copy of it.
class PuzzleGroupImage : public engine::SceneComponent {
public:
    engine::Ref<engine::SceneObject> puzzleGroupImageGO;
    engine::Ref<engine::SpriteRenderer> objectImage;
    // Shown over the full picture only; the pieces' copies hide it.
    engine::Ref<engine::SceneObject> overImage;
    engine::Ref<engine::SceneObject> borderImage;

    const engine::Ref<engine::SceneObject>& PuzzleGroupImageGO() const {
        return puzzleGroupImageGO;
    }
    void SetPuzzleGroupImageGO(engine::Ref<engine::SceneObject> value) {
        puzzleGroupImageGO = value;
    }
    const engine::Ref<engine::SpriteRenderer>& ObjectImage() const { return objectImage; }
    void SetObjectImage(engine::Ref<engine::SpriteRenderer> value) { objectImage = value; }
    const engine::Ref<engine::SceneObject>& OverImage() const { return overImage; }
    void SetOverImage(engine::Ref<engine::SceneObject> value) { overImage = value; }
    const engine::Ref<engine::SceneObject>& BorderImage() const { return borderImage; }
    void SetBorderImage(engine::Ref<engine::SceneObject> value) { borderImage = value; }

    static void Describe(engine::TypeBuilder<PuzzleGroupImage>& t);
};

}  // namespace Quirlo::NewClass::PuzzleMiniGame
