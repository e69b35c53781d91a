#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::DragAndDropMiniGames {

class SetupCollection;

// Reaches the first active SetupCollection of the loaded scenes, found when created.
class SetupCollectionListener : public engine::SceneComponent {
public:
    engine::Ref<SetupCollection> setupCollection;

    void CallResetGroupEvent();

    static void Describe(engine::TypeBuilder<SetupCollectionListener>& t);

protected:
    void Awake() override;
};

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
