/*
 * Registers the menu components, their nested event types and a data asset with the type registry,
 * each under a fixed name. The names are written out as strings, so renaming a C++ class does not
 * change the registered name.
 */
#include "game/menus/MenusTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/menus/CameraMode.h"
#include "game/menus/CameraModeListener.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuManagerListener.h"
#include "game/menus/OptionButton.h"
#include "game/menus/OptionSelected.h"
#include "game/menus/OptionSelectedText.h"
#include "game/menus/Ovni.h"
#include "game/menus/OvniListener.h"
#include "game/menus/RateUs.h"
#include "game/menus/StoreListing.h"

namespace game {

// A new menu type needs its own line here, with the registration call that suits its kind: Record,
// Component or DataAsset.
void RegisterMenusTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    // Nested event types are recorded ahead of the component that owns them, and a dot instead of
    // a double colon joins the owner to the nested name.
    TypeRegistry::Record<nc::MenuManager::TransfromEvent>(
        "Tumbalo::NewClass::MenuManager.TransfromEvent");
    TypeRegistry::Record<nc::MenuManager::IntEvent>("Tumbalo::NewClass::MenuManager.IntEvent");
    TypeRegistry::Component<nc::MenuManager>("Tumbalo::NewClass::MenuManager");
    TypeRegistry::Component<nc::MenuManagerListener>("Tumbalo::NewClass::MenuManagerListener");
    TypeRegistry::Record<nc::Ovni::TransfromEvent>("Tumbalo::NewClass::Ovni.TransfromEvent");
    TypeRegistry::Component<nc::Ovni>("Tumbalo::NewClass::Ovni");
    TypeRegistry::Component<nc::OvniListener>("Tumbalo::NewClass::OvniListener");
    TypeRegistry::Component<nc::OptionButton>("Tumbalo::NewClass::OptionButton");
    TypeRegistry::Component<nc::OptionSelected>("Tumbalo::NewClass::OptionSelected");
    TypeRegistry::Component<nc::OptionSelectedText>("Tumbalo::NewClass::OptionSelectedText");
    TypeRegistry::Component<nc::RateUs>("Tumbalo::NewClass::RateUs");
    TypeRegistry::DataAsset<nc::StoreListing>("Tumbalo::NewClass::StoreListing");
    // CameraMode appears twice because the namespace and the class inside it share that name.
    TypeRegistry::Component<nc::CameraMode::CameraMode>(
        "Tumbalo::NewClass::CameraMode::CameraMode");
    TypeRegistry::Component<nc::CameraMode::CameraModeListener>(
        "Tumbalo::NewClass::CameraMode::CameraModeListener");
}

}  // namespace game
