/*
 * Ties the types of the counting game to the full names by which scene data refers to them. One
 * call registers the option enum with its value names, the components, and the event record nested
 * in SceneObject. The strings are the link to the data, so renaming a C++ type leaves them as they
 * are, while changing a string cuts off data that uses it.
 */
#include "game/minigames/drag_drop/DragDropTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/drag_drop/ACounter.h"
#include "game/minigames/drag_drop/CountObjectAudio.h"
#include "game/minigames/drag_drop/CounterController.h"
#include "game/minigames/drag_drop/CounterObject.h"
#include "game/minigames/drag_drop/CounterObjectListener.h"
#include "game/minigames/drag_drop/DragAndDropController.h"
#include "game/minigames/drag_drop/LoadImageOptions.h"
#include "game/minigames/drag_drop/SceneObject.h"
#include "game/minigames/drag_drop/SetupCollection.h"
#include "game/minigames/drag_drop/SetupCollectionListener.h"
#include "game/minigames/drag_drop/SetupDragDropListener.h"
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"

namespace game {

void RegisterDragDropTypes() {
    using engine::TypeRegistry;
    namespace dd = Tumbalo::NewClass::DragAndDropMiniGames;
    // Each value is entered by hand: a new load option needs its line here as well as a case in
    // SetupDragDropMiniGame::LoadImage.
    TypeRegistry::Enum<dd::LoadImageOptions>(
        "Tumbalo::NewClass::DragAndDropMiniGames::LoadImageOptions")
        .Value("None", dd::LoadImageOptions::None)
        .Value("SameImage", dd::LoadImageOptions::SameImage)
        .Value("Different", dd::LoadImageOptions::Different)
        .Value("SetColor", dd::LoadImageOptions::SetColor)
        .Value("SetupOneObject", dd::LoadImageOptions::SetupOneObject);

    TypeRegistry::Component<dd::ACounter>("Tumbalo::NewClass::DragAndDropMiniGames::ACounter");
    TypeRegistry::Component<dd::CounterObject>(
        "Tumbalo::NewClass::DragAndDropMiniGames::CounterObject");
    // DragAndDropController looks for this component on the object of its target, so scene data
    // has to place it there for drops to count.
    TypeRegistry::Component<dd::CounterController>(
        "Tumbalo::NewClass::DragAndDropMiniGames::CounterController");
    TypeRegistry::Component<dd::CounterObjectListener>(
        "Tumbalo::NewClass::DragAndDropMiniGames::CounterObjectListener");
    TypeRegistry::Component<dd::CountObjectAudio>(
        "Tumbalo::NewClass::DragAndDropMiniGames::CountObjectAudio");

    // Not the quiz's answer tile: only the full name reaches it.
    TypeRegistry::Record<dd::SceneObject::TransformEvent>(
        "Tumbalo::NewClass::DragAndDropMiniGames::SceneObject.TransformEvent");
    // The dd prefix matters: engine::SceneObject is a different type, the object that carries
    // components.
    TypeRegistry::Component<dd::SceneObject>(
        "Tumbalo::NewClass::DragAndDropMiniGames::SceneObject");
    TypeRegistry::Component<dd::DragAndDropController>(
        "Tumbalo::NewClass::DragAndDropMiniGames::DragAndDropController");

    TypeRegistry::Component<dd::SetupDragDropMiniGame>(
        "Tumbalo::NewClass::DragAndDropMiniGames::SetupDragDropMiniGame");
    // Finds the game registered above by its type when it wakes, so scene data need not link the
    // two.
    TypeRegistry::Component<dd::SetupDragDropListener>(
        "Tumbalo::NewClass::DragAndDropMiniGames::SetupDragDropListener");
    TypeRegistry::Component<dd::SetupCollection>(
        "Tumbalo::NewClass::DragAndDropMiniGames::SetupCollection");
    TypeRegistry::Component<dd::SetupCollectionListener>(
        "Tumbalo::NewClass::DragAndDropMiniGames::SetupCollectionListener");
}

}  // namespace game
