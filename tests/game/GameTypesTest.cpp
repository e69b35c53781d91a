#include <string>

#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

namespace test {
namespace {

// Scene files name these types by their short names, so no other registered type may share one.
// (The answer tile is not among them: its short name is the engine's object's, so scene files
// write it in full; nor are Game, TranslateMe and ChangeLanguage, below.)
TEST(GameTypesTest, TheCoreContentLocalizationAndTileTypesAreFoundByTheirShortNames) {
    game::RegisterGameTypes();
    for (const char* name : {"Tumbalo::NewClass::GameData",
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
                             "Tumbalo::NewClass::LanguageListener"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(engine::TypeRegistry::Find(type->ShortName()), type) << name;
    }
}

// The older quiz has its own Game, TranslateMe and ChangeLanguage: a short name would be
// ambiguous, so it finds neither and scene files write both in full.
TEST(GameTypesTest, TheNamesTheOlderQuizSharesAreFoundOnlyInFull) {
    game::RegisterGameTypes();
    for (const char* shortName : {"Game", "TranslateMe", "ChangeLanguage"}) {
        EXPECT_EQ(engine::TypeRegistry::Find(shortName), nullptr) << shortName;
        for (const char* space : {"Tumbalo::NewClass::", "Tumbalo::OldClass::"}) {
            const std::string full = std::string(space) + shortName;
            const engine::TypeInfo* type = engine::TypeRegistry::Find(full);
            ASSERT_NE(type, nullptr) << full;
            EXPECT_EQ(type->Name(), full);
        }
    }
}

}  // namespace
}  // namespace test
