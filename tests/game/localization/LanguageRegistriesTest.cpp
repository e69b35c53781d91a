#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "game/core/Game.h"
#include "game/localization/LanguageController.h"
#include "game/localization/LanguageControllerPersistent.h"
#include "game/localization/LanguageListener.h"
#include "game/localization/LanguangeControllerListener.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Tumbalo::NewClass::Game;
using Tumbalo::NewClass::Language;
using Tumbalo::NewClass::LanguageController;
using Tumbalo::NewClass::LanguageControllerPersistent;
using Tumbalo::NewClass::TranslateMe;

// An object `tag` (also its id) with a Told component tagged `tag`; `told` holds the bindings
// of its event, `extra` more components, each preceded by a comma.
std::string ToldObject(const std::string& tag, const std::string& told = "[]",
                       const std::string& extra = "", bool active = true, bool persistent = false) {
    return R"({ "name": ")" + tag + R"(", "id": ")" + tag + R"(", "active": )" +
           (active ? "true" : "false") + R"(, "components": [ { "type": "Test::Told", "tag": ")" +
           tag + R"(", "isPersistent": )" + (persistent ? "true" : "false") + R"(, "told": )" +
           told + " }" + extra + " ] }";
}

const char* kListener = R"(, { "type": "Tumbalo::NewClass::LanguangeControllerListener" })";

std::string Registry(const std::string& list) {
    return R"({ "name": "Registry", "id": "registry", "components": [
        { "type": "Tumbalo::NewClass::LanguageController", "nonPersistentElements": )" +
           list + " } ] }";
}

class LanguageRegistriesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterLocalizationTestTypes(); }

    void Load(const std::vector<std::string>& objects) {
        std::string json = R"({ "objects": [ )";
        for (std::size_t i = 0; i < objects.size(); ++i)
            json += (i ? ", " : "") + objects[i];
        t.LoadScene(json + " ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    // What was told since the last call, in order.
    static Lines Told() {
        Lines told = Journal();
        Journal().clear();
        return told;
    }
    static Lines Tags(const std::vector<engine::Ref<TranslateMe>>& list) {
        Lines tags;
        for (const auto& entry : list)
            tags.push_back(entry ? dynamic_cast<const test::Told&>(*entry).tag : "-");
        return tags;
    }
    engine::SceneComponent& ListenerOn(const std::string& name) {
        return *t.Find(name).GetComponent<Tumbalo::NewClass::LanguangeControllerListener>();
    }

    TestWorld t;
};

TEST_F(LanguageRegistriesTest, AnApplyRereadsTheListSoEntriesAddedOrRemovedMeanwhileCount) {
    // A's change shows D and E, whose listeners append them: both are told in the same pass.
    // B's change removes A, already told: C slides into B's place and is skipped in that pass.
    // The empty entry is skipped every time.
    Load({GameObject("English"),
          ToldObject("A", R"([ { "target": "#D", "call": "SetActive", "args": [true] },
                               { "target": "#E", "call": "SetActive", "args": [true] } ])"),
          ToldObject("B", R"([ { "target": "#registry", "component":
              "Tumbalo::NewClass::LanguageController", "call": "RemoveElementToList",
              "args": ["#A"] } ])"),
          ToldObject("C"), ToldObject("D", "[]", kListener, false),
          ToldObject("E", "[]", kListener, false), Registry(R"(["#A", null, "#B", "#C"])"),
          R"({ "name": "Language", "components": [
              { "type": "Tumbalo::NewClass::LanguageListener" } ] })"});
    EXPECT_EQ(Told(), (Lines{"A:1", "B:1", "D:1", "E:1"}));
    EXPECT_EQ(Tags(LanguageController::instance->nonPersistentElements),
              (Lines{"-", "B", "C", "D", "E"}));

    // The registry reads the language when it runs.
    Game::SetLanguageIndex(Language::Spanish);
    ASSERT_TRUE(Call(t.Find("Language").ComponentAt(0), "ChangeLaguage"));
    EXPECT_EQ(Told(), (Lines{"B:0", "C:0", "D:0", "E:0"}));
}

TEST_F(LanguageRegistriesTest, AListenerKeepsItsComponentRegisteredExactlyWhileActive) {
    // P is also authored into the list, so it is told twice per apply; E's object has nothing
    // to translate and registers an empty entry, which the apply skips.
    Load({GameObject("Spanish"), Registry(R"(["#P"])"), ToldObject("P", "[]", kListener),
          ToldObject("Q", "[]", kListener),
          R"({ "name": "E", "components": [
              { "type": "Tumbalo::NewClass::LanguangeControllerListener" } ] })"});
    LanguageController& registry = *LanguageController::instance;
    EXPECT_EQ(Told(),
              (Lines{"P:0"}));  // the registry applied when created, before anyone registered
    EXPECT_EQ(Tags(registry.nonPersistentElements), (Lines{"P", "P", "Q", "-"}));

    // Deactivated: out of the list (one of P's two entries goes); activated again after a
    // change: back in, but still showing the old language until the next apply.
    t.Find("Q").SetActive(false);
    t.Find("P").SetActive(false);
    EXPECT_EQ(Tags(registry.nonPersistentElements), (Lines{"P", "-"}));
    Game::SetLanguageIndex(Language::English);
    ASSERT_TRUE(Call(ListenerOn("E"), "ChangeLaguage"));
    EXPECT_EQ(Told(), (Lines{"P:1"}));
    t.Find("Q").SetActive(true);
    EXPECT_EQ(Told(), Lines{});
    ASSERT_TRUE(Call(ListenerOn("Q"), "ChangeLaguage"));
    EXPECT_EQ(Told(), (Lines{"P:1", "Q:1"}));

    // Without a registry the listeners do nothing, and leaving the screen is harmless.
    t.world.Destroy(t.Find("Registry"));
    ASSERT_TRUE(Call(ListenerOn("Q"), "ChangeLaguage"));
    t.Find("Q").SetActive(false);
    EXPECT_EQ(Told(), Lines{});
}

struct FillCase {
    const char* name;
    bool persistentRegistry;
    const char* operation;
    Lines expected;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

class Fill : public LanguageRegistriesTest, public ::testing::WithParamInterface<FillCase> {};

// clang-format off
const FillCase kFills[] = {
    {"TheSceneRegistryTakesTheActiveNonPersistentOnes", false, "GetTranslateMe", {"N1"}},
    {"TheSceneRegistryFromResourcesTakesInactiveOnesToo", false, "GetTranslateMeResources",
     {"N1", "N2"}},
    {"ThePersistentRegistryTakesEveryPersistentOne", true, "GetTranslateMe", {"P1", "P2"}},
};
// clang-format on

TEST_P(Fill, RebuildsTheListFromTheLoadedComponentsInTheOrderFound) {
    const FillCase& c = GetParam();
    Load({GameObject("Spanish"), ToldObject("P1", "[]", "", true, true), ToldObject("N1"),
          ToldObject("N2", "[]", "", false), ToldObject("P2", "[]", "", false, true),
          R"({ "name": "Registries", "components": [
              { "type": "Tumbalo::NewClass::LanguageController", "nonPersistentElements": ["#P1"] },
              { "type": "Tumbalo::NewClass::LanguageControllerPersistent",
                "persistentElements": ["#N1"] } ] })"});
    engine::SceneObject& registries = t.Find("Registries");
    auto* scene = registries.GetComponent<LanguageController>();
    auto* persistent = registries.GetComponent<LanguageControllerPersistent>();
    engine::SceneComponent& registry =
        c.persistentRegistry ? static_cast<engine::SceneComponent&>(*persistent) : *scene;
    ASSERT_TRUE(Call(registry, c.operation));
    EXPECT_EQ(
        Tags(c.persistentRegistry ? persistent->persistentElements : scene->nonPersistentElements),
        c.expected);
    if (!c.persistentRegistry) {
        EXPECT_TRUE(scene->translateMeArray.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Registries, Fill, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeviceCase {
    const char* name;
    engine::SystemLanguage device;
    const char* authored;
    Language atStart;
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

class DeviceLanguage : public LanguageRegistriesTest,
                       public ::testing::WithParamInterface<DeviceCase> {};

// clang-format off
const DeviceCase kDevices[] = {
    {"EnglishOverridesTheAuthoredLanguage", engine::SystemLanguage::English, "Spanish",
     Language::English},
    {"SpanishOverridesTheAuthoredLanguage", engine::SystemLanguage::Spanish, "English",
     Language::Spanish},
    {"AnyOtherLanguageKeepsTheAuthoredOne", engine::SystemLanguage::Other, "English",
     Language::English},
};
// clang-format on

TEST_P(DeviceLanguage, SetsTheRunsLanguageWhenCreatedThenTellsItsComponents) {
    const DeviceCase& c = GetParam();
    t.world.GetService<engine::Device>().SetLanguageOverride(c.device);
    const std::string persistent = R"({ "name": "Persistent", "components": [
        { "type": "Tumbalo::NewClass::LanguageControllerPersistent",
          "persistentElements": ["#P"] } ] })";
    Load({GameObject(c.authored), ToldObject("P", "[]", "", true, true), persistent});
    EXPECT_EQ(Game::LanguageIndex(), c.atStart);
    EXPECT_EQ(Told(), Lines{"P:" + std::to_string(static_cast<int>(c.atStart))});

    // A registry created later in the run (its scene loaded again) asks the device again, and
    // so undoes a toggle unless the device speaks neither language.
    const Language toggled = c.atStart == Language::Spanish ? Language::English : Language::Spanish;
    Game::SetLanguageIndex(toggled);
    t.LoadScene(R"({ "objects": [ )" + persistent + " ] }", "Again");
    EXPECT_EQ(Game::LanguageIndex(),
              c.device == engine::SystemLanguage::Other ? toggled : c.atStart);
}

INSTANTIATE_TEST_SUITE_P(Registries, DeviceLanguage, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageRegistriesTest, ALanguageChangeBoundBackToItsOwnRegistryStopsWithAWarning) {
    Load({GameObject("Spanish"), ToldObject("Loop", R"([ { "target": "#registry", "component":
              "Tumbalo::NewClass::LanguageController", "call": "ChangeLanguage" } ])"),
          Registry(R"(["#Loop"])")});
    EXPECT_EQ(Told().size(), 8u);
    const Lines log = t.LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("'/Registry'"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace test
