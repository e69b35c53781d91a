/*
 * Registers the core enum, data asset, components and event types with the type registry under
 * explicit string names. The names are written by hand, so renaming a C++ class leaves its
 * registered name as it was. Types in Tumbalo::NewClass carry that prefix, while types in the
 * global namespace use their bare names.
 */
#include "game/core/CoreTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/AdressableEvents.h"
#include "game/core/AdressableEventsListener.h"
#include "game/core/AdressableLoader.h"
#include "game/core/Configuration.h"
#include "game/core/DebugLogger.h"
#include "game/core/DestroyObject.h"
#include "game/core/EmptyTapHint.h"
#include "game/core/EventsStates.h"
#include "game/core/Game.h"
#include "game/core/GameData.h"
#include "game/core/GameEvent.h"
#include "game/core/Language.h"
#include "game/core/LoadScene.h"
#include "game/core/SceneEvents.h"
#include "game/core/SceneEventsListener.h"
#include "game/core/SceneLoader.h"
#include "game/core/SingletonReferencer.h"
#include "game/core/TweenInitializer.h"

namespace game {

void RegisterCoreTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    // Each enumerator is paired with its own text, so reordering the C++ enum does not change
    // which name belongs to which language.
    TypeRegistry::Enum<nc::Language>("Tumbalo::NewClass::Language")
        .Value("Spanish", nc::Language::Spanish)
        .Value("English", nc::Language::English);
    // The only data asset in this function; the classes around it are registered as components,
    // the kind that sits on scene objects.
    TypeRegistry::DataAsset<nc::GameData>("Tumbalo::NewClass::GameData");
    TypeRegistry::Component<nc::Game>("Tumbalo::NewClass::Game");
    TypeRegistry::Component<nc::SingletonReferencer>("Tumbalo::NewClass::SingletonReferencer");
    // This type and the four after it are global, hence the names without a prefix.
    TypeRegistry::Component<TweenInitializer>("TweenInitializer");
    TypeRegistry::Component<DebugLogger>("DebugLogger");
    TypeRegistry::Component<DestroyObject>("DestroyObject");
    TypeRegistry::Component<EventsStates>("EventsStates");
    TypeRegistry::Component<Configuration>("Configuration");

    // Event types are named for tools and diagnostics, as the components that declare them write
    // them ("SceneEvents.SceneNameEvent"); a field of such a type reads as a list of bindings.
    TypeRegistry::Record<nc::SceneEvents::SceneNameEvent>(
        "Tumbalo::NewClass::SceneEvents.SceneNameEvent");
    TypeRegistry::Component<nc::SceneEvents>("Tumbalo::NewClass::SceneEvents");
    TypeRegistry::Component<nc::SceneEventsListener>("Tumbalo::NewClass::SceneEventsListener");
    TypeRegistry::Component<nc::SceneLoader>("Tumbalo::NewClass::SceneLoader");
    TypeRegistry::Component<LoadScene>("LoadScene");
    TypeRegistry::Component<nc::GameEvent>("Tumbalo::NewClass::GameEvent");
    TypeRegistry::Component<nc::EmptyTapHint>("Tumbalo::NewClass::EmptyTapHint");

    // Five event types cover the hub's six event fields, because loadAndSpawnSceneEvent and
    // spawnSceneEvent share SceneNameEvent. A new event type in the hub needs its own entry here
    // to get a name.
    TypeRegistry::Record<AdressableEvents::SceneNameEvent>("AdressableEvents.SceneNameEvent");
    TypeRegistry::Record<AdressableEvents::ObjectEvent>("AdressableEvents.ObjectEvent");
    TypeRegistry::Record<AdressableEvents::AssetAndObjectEvent>(
        "AdressableEvents.AssetAndObjectEvent");
    TypeRegistry::Record<AdressableEvents::ObjectBoolEvent>("AdressableEvents.ObjectBoolEvent");
    TypeRegistry::Record<AdressableEvents::ParentEvent>("AdressableEvents.ParentEvent");
    // A separate type from AdressableEvents.ObjectEvent, although both carry a single scene
    // object; the prefix keeps the two names apart.
    TypeRegistry::Record<AdressableEventsListener::ObjectEvent>(
        "AdressableEventsListener.ObjectEvent");
    // The three cooperating parts: the hub raises requests, the listener reports created screens,
    // and the loader does the work. The loader declares no event types, so it has no records
    // above.
    TypeRegistry::Component<AdressableEvents>("AdressableEvents");
    TypeRegistry::Component<AdressableEventsListener>("AdressableEventsListener");
    TypeRegistry::Component<AdressableLoader>("AdressableLoader");
}

}  // namespace game
