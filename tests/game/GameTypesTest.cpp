#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameTypes.h"

namespace test {
namespace {

// Short names the game gives to two classes on purpose (the answer tile, the counting game's
// draggable object and the engine's object are all "SceneObject"; the learn menu's and the
// guess-the-sound game's option buttons are both "ButtonOption"; the older quiz has its own
// "Game", "TranslateMe" and "ChangeLanguage"); scene files write these in full.
const std::set<std::string> kSharedShortNames = {"SceneObject", "ButtonOption", "Game",
                                                 "TranslateMe", "ChangeLanguage"};

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& n : names)
        text += (text.empty() ? "" : ", ") + n;
    return text;
}

// Scene files name types by their short names, so a new type must not take a short name another
// one already has: walks every registered type, so a type added later is checked too.
TEST(GameTypesTest, EveryRegisteredTypeIsFoundByItsShortNameUnlessTheNameIsKnownToBeShared) {
    game::RegisterGameTypes();
    std::vector<const engine::TypeInfo*> types;
    std::map<std::string, int> owners;
    for (const engine::TypeInfo* type : engine::TypeRegistry::All()) {
        if (type->Name().starts_with("Test::")) continue;  // other tests' own types
        types.push_back(type);
        ++owners[type->ShortName()];
    }
    ASSERT_GT(types.size(), 50u);
    for (const engine::TypeInfo* type : types) {
        const std::string& name = type->ShortName();
        EXPECT_EQ(engine::TypeRegistry::Find(type->Name()), type) << type->Name();
        if (kSharedShortNames.contains(name)) {
            EXPECT_EQ(engine::TypeRegistry::Find(name), nullptr) << name;
        } else {
            EXPECT_EQ(engine::TypeRegistry::Find(name), type)
                << type->Name() << " shares its short name with "
                << Joined(engine::TypeRegistry::TypesNamed(name));
        }
    }
    for (const std::string& name : kSharedShortNames)
        EXPECT_GT(owners[name], 1) << name << " is no longer shared; drop it from the list";
}

}  // namespace
}  // namespace test
