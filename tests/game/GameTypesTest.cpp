#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

namespace test {
namespace {

// Scene files name these types by their short names, so no other registered type may share one.
// (The answer tile is not among them: its short name is the engine's object's, so scene files
// write it in full.)
TEST(GameTypesTest, TheCoreContentLocalizationAndTileTypesAreFoundByTheirShortNames) {
    game::RegisterGameTypes();
    for (const char* name : {"Tumbalo::NewClass::GameData",
                             "Tumbalo::NewClass::Game",
                             "Tumbalo::NewClass::SingletonReferencer",
                             "TweenInitializer",
                             "DebugLogger",
                             "DestroyObject",
                             "EventsStates",
                             "Configuration",
                             "Tumbalo::NewClass::SceneEvents",
                             "Tumbalo::NewClass::SceneEvents.SceneNameEvent",
                             "AdressableEvents.SceneNameEvent",
                             "AdressableEvents.ObjectEvent",
                             "AdressableEvents.AssetAndObjectEvent",
                             "AdressableEvents.ObjectBoolEvent",
                             "AdressableEvents.ParentEvent",
                             "AdressableEventsListener.ObjectEvent",
                             "Tumbalo::NewClass::SceneEventsListener",
                             "Tumbalo::NewClass::SceneLoader",
                             "LoadScene",
                             "AdressableEvents",
                             "AdressableEventsListener",
                             "AdressableLoader",
                             "Tumbalo::NewClass::SceneObjectData",
                             "Tumbalo::NewClass::SceneObjectDataArray",
                             "Tumbalo::NewClass::SceneObjectDataArrayX2",
                             "Tumbalo::NewClass::SceneObjectDataArrayX3",
                             "Tumbalo::NewClass::TitleData",
                             "Tumbalo::NewClass::TitleDataArray",
                             "Tumbalo::NewClass::TitleDataArrayOfArray",
                             "Tumbalo::NewClass::TitleDataArrayX2",
                             "Tumbalo::NewClass::Vector3Data",
                             "ColorData",
                             "Tumbalo::NewClass::TranslateMe",
                             "Tumbalo::NewClass::TranslateMeEvents",
                             "Tumbalo::NewClass::TranslateMeImage",
                             "Tumbalo::NewClass::TranslateMeSound",
                             "Tumbalo::NewClass::TranslateMeText",
                             "Tumbalo::NewClass::TranslateMeTextV2",
                             "Tumbalo::NewClass::TranslateMeTransform",
                             "Tumbalo::NewClass::TranslateMeSceneObjectDataArray",
                             "Tumbalo::NewClass::TranslateMeSceneObjectDataArrayofArray",
                             "Tumbalo::NewClass::LanguageController",
                             "Tumbalo::NewClass::LanguageControllerPersistent",
                             "Tumbalo::NewClass::LanguangeControllerListener",
                             "Tumbalo::NewClass::LanguageListener",
                             "Tumbalo::NewClass::ChangeLanguage"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(engine::TypeRegistry::Find(type->ShortName()), type) << name;
    }
}

}  // namespace
}  // namespace test
