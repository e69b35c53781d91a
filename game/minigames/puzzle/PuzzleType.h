#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quirlo::NewClass::PuzzleMiniGame {

class PuzzleGroupImage;

// The puzzle's two layouts, index-parallel: 0 for square pictures, 1 for all others. Each
// root holds its full picture and its pieces.
struct PuzzleType {
    std::vector<engine::Ref<engine::SceneObject>> puzzleTypes;
    std::vector<engine::Ref<PuzzleGroupImage>> puzzleGroupImages;

    static void Describe(engine::TypeBuilder<PuzzleType>& t);
};

}  // namespace Quirlo::NewClass::PuzzleMiniGame
