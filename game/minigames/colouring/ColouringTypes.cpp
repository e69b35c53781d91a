/*
 * Enters the colouring game's types in the TypeRegistry under full string names. Plain data and
 * events go in as records, and the parts that sit on scene objects go in as components. A type
 * added to this game needs its include above and a line in the function below, with the kind that
 * fits it.
 */
#include "game/minigames/colouring/ColouringTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/colouring/ButtoManager.h"
#include "game/minigames/colouring/ButtonColorObject.h"
#include "game/minigames/colouring/ButtonData.h"
#include "game/minigames/colouring/ColorEvents.h"
#include "game/minigames/colouring/DrawElement.h"
#include "game/minigames/colouring/DrawGroup.h"
#include "game/minigames/colouring/DrawLoader.h"
#include "game/minigames/colouring/GroupCollection.h"
#include "game/minigames/colouring/PaintController.h"
#include "game/minigames/colouring/PaintControllerListener.h"
#include "game/minigames/colouring/PickObject.h"

namespace game {

void RegisterColouringTypes() {
    using engine::TypeRegistry;
    namespace cm = Tumbalo::NewClass::ColorMiniGame;
    // ButtoManager holds a list of these as a field, so the record describes the elements of that
    // list.
    TypeRegistry::Record<cm::ButtonData>("Tumbalo::NewClass::ColorMiniGame::ButtonData");
    TypeRegistry::Record<cm::PickEvent>("Tumbalo::NewClass::ColorMiniGame::PickEvent");
    TypeRegistry::Record<cm::PositionEvent>("Tumbalo::NewClass::ColorMiniGame::PositionEvent");
    // Registered ahead of ButtonColorObject, whose Describe names PickObject as its base.
    TypeRegistry::Component<cm::PickObject>("Tumbalo::NewClass::ColorMiniGame::PickObject");
    TypeRegistry::Component<cm::ButtonColorObject>(
        "Tumbalo::NewClass::ColorMiniGame::ButtonColorObject");
    TypeRegistry::Component<cm::ButtoManager>("Tumbalo::NewClass::ColorMiniGame::ButtoManager");
    TypeRegistry::Component<cm::PaintController>(
        "Tumbalo::NewClass::ColorMiniGame::PaintController");
    TypeRegistry::Component<cm::PaintControllerListener>(
        "Tumbalo::NewClass::ColorMiniGame::PaintControllerListener");
    TypeRegistry::Component<cm::DrawElement>("Tumbalo::NewClass::ColorMiniGame::DrawElement");
    // A record among components: like ButtonData, it is registered as data and not as something
    // attached to an object.
    TypeRegistry::Record<cm::GroupCollection>("Tumbalo::NewClass::ColorMiniGame::GroupCollection");
    TypeRegistry::Component<cm::DrawGroup>("Tumbalo::NewClass::ColorMiniGame::DrawGroup");
    TypeRegistry::Component<cm::DrawLoader>("Tumbalo::NewClass::ColorMiniGame::DrawLoader");
}

}  // namespace game
