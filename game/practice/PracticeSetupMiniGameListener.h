#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

class PracticeSetupMiniGame;

// Forwards the scene's request for a question to the practice game that registered itself here
// when it was activated; without one it does nothing.
class PracticeSetupMiniGameListener : public engine::SceneComponent {
public:
    engine::Ref<PracticeSetupMiniGame> practiceSetupMiniGame;

    void Search(engine::Ref<PracticeSetupMiniGame> practiceSetupMiniGame);
    void SetupPracticeGame();

    static void Describe(engine::TypeBuilder<PracticeSetupMiniGameListener>& t);
};

}  // namespace Tumbalo::NewClass
