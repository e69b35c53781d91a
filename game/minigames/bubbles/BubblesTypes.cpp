/*
 * Enters the bubble game's enum, event records and components in the TypeRegistry, each under a
 * full name given as a string. These strings are separate from the C++ identifiers, so renaming a
 * class does not change its registered name.
 */
#include "game/minigames/bubbles/BubblesTypes.h"

#include "engine/assets/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "game/minigames/bubbles/BubbleController.h"
#include "game/minigames/bubbles/BubbleControllerListener.h"
#include "game/minigames/bubbles/BubbleObject.h"
#include "game/minigames/bubbles/GameMode.h"

namespace game {

void RegisterBubblesTypes() {
    using engine::TypeRegistry;
    namespace bm = Quirlo::NewClass::BubbleMiniGame;
    // Each mode is registered by name together with its enumerator, so a new GameMode value needs
    // its own line here.
    TypeRegistry::Enum<bm::GameMode>("Quirlo::NewClass::BubbleMiniGame::GameMode")
        .Value("Syllabes", bm::GameMode::Syllabes)
        .Value("Objects", bm::GameMode::Objects);
    // Types nested in BubbleObject are joined to it with a dot, while namespaces keep the double
    // colon.
    TypeRegistry::Record<bm::BubbleObject::TransformEvent>(
        "Quirlo::NewClass::BubbleMiniGame::BubbleObject.TransformEvent");
    TypeRegistry::Record<bm::BubbleObject::AudioEvent>(
        "Quirlo::NewClass::BubbleMiniGame::BubbleObject.AudioEvent");
    TypeRegistry::Record<bm::BubbleObject::IntEvent>(
        "Quirlo::NewClass::BubbleMiniGame::BubbleObject.IntEvent");
    TypeRegistry::Component<bm::BubbleObject>("Quirlo::NewClass::BubbleMiniGame::BubbleObject");
    TypeRegistry::Component<bm::BubbleController>(
        "Quirlo::NewClass::BubbleMiniGame::BubbleController");
    TypeRegistry::Component<bm::BubbleControllerListener>(
        "Quirlo::NewClass::BubbleMiniGame::BubbleControllerListener");
}

}  // namespace game
