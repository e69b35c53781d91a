#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "game/core/GameData.h"

namespace Tumbalo::NewClass {

// Holds a reference to the GameData asset so that a scene can point at it; nothing reads it.
class SingletonReferencer : public engine::SceneComponent {
public:
    engine::Ref<GameData> game;

    const engine::Ref<GameData>& Game() const { return game; }
    void SetGame(engine::Ref<GameData> value) { game = value; }

    static void Describe(engine::TypeBuilder<SingletonReferencer>& t);
};

}  // namespace Tumbalo::NewClass
