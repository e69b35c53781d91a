/*
 * Exposes a picture holder's four references to scene data, each both as a field and as a property
 * over the same member. The puzzle controller puts the sprite into objectImage, hides overImage on
 * the pieces' copies and shows borderImage on the full picture.
 */
#include "game/minigames/puzzle/PuzzleGroupImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quirlo::NewClass::PuzzleMiniGame {

void PuzzleGroupImage::Describe(engine::TypeBuilder<PuzzleGroupImage>& t) {
    using P = PuzzleGroupImage;
    t.Field("puzzleGroupImageGO", &P::puzzleGroupImageGO)
        .Field("objectImage", &P::objectImage)
        .Field("overImage", &P::overImage)
        .Field("borderImage", &P::borderImage)
        .Property("PuzzleGroupImageGO", &P::PuzzleGroupImageGO, &P::SetPuzzleGroupImageGO)
        .Property("ObjectImage", &P::ObjectImage, &P::SetObjectImage)
        .Property("OverImage", &P::OverImage, &P::SetOverImage)
        .Property("BorderImage", &P::BorderImage, &P::SetBorderImage);
}

}  // namespace Quirlo::NewClass::PuzzleMiniGame
