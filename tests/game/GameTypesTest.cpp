#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

namespace test {
namespace {

// Scene files name these types by their short names, so no other registered type may share one.
TEST(GameTypesTest, TheCoreAndContentTypesAreFoundByTheirShortNames) {
    game::RegisterGameTypes();
    for (const char* name : {"Tumbalo::NewClass::GameData",
                             "Tumbalo::NewClass::Game",
                             "Tumbalo::NewClass::SingletonReferencer",
                             "DebugLogger",
                             "DestroyObject",
                             "EventsStates",
                             "Configuration",
                             "Tumbalo::NewClass::SceneEvents",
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
                             "ColorData"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(engine::TypeRegistry::Find(type->ShortName()), type) << name;
    }
}

}  // namespace
}  // namespace test
