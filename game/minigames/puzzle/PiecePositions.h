#pragma once

#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quirlo::NewClass::PuzzleMiniGame {

// Marks the object whose children, in child order, are the puzzle's menu slots.
class PiecePositions : public engine::SceneComponent {
public:
    static void Describe(engine::TypeBuilder<PiecePositions>& t);
};

}  // namespace Quirlo::NewClass::PuzzleMiniGame
