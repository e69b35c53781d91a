/*
 * Checks a language toggle whose button runs two calls per press: one switches the language and
 * the picture, the other makes the registry apply the language to the label. Load writes the scene
 * with those calls in either order, and each case lists what two presses in a row must show. The
 * label follows the language in force when the registry runs, so the order of the calls decides
 * whether it keeps up or stays one press behind. The language itself is read from Game's static
 * state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Tumbalo::NewClass::Game;
using Tumbalo::NewClass::Language;

const char* kTouched = R"({ "target": "#toggle", "component": "Tumbalo::NewClass::ChangeLanguage",
                            "call": "Touched" })";
// The call is looked up by this exact spelling, so it must stay as it is.
const char* kApply = R"({ "target": "#toggle", "component": "Tumbalo::NewClass::LanguageListener",
                          "call": "ChangeLaguage" })";

// After one press: the language, the toggle's picture and the label.
struct Press {
    Language language;
    const char* sprite;
    const char* label;
};

struct OrderCase {
    const char* name;
    // True puts Touched before the registry's call in the button's list, false puts it after.
    bool touchedFirst;
    Press first;
    Press second;
};

// Lets GoogleTest print the case's name in its messages.
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangeLanguageTest : public ::testing::TestWithParam<OrderCase> {
protected:
    void Load(bool touchedFirst) {
        // Both variants hold the same two entries joined by a comma; their order is the single
        // difference between the scenes.
        const std::string onClick = touchedFirst ? std::string(kTouched) + ", " + kApply
                                                 : std::string(kApply) + ", " + kTouched;
        // textArray holds the Spanish word first and the English second. The label starts as
        // "old", a text neither language has, so an apply that came too early would show.
        t.LoadScene(R"({ "objects": [ )" + GameObject("Spanish") + R"(,
            { "name": "Registry", "components": [
                { "type": "Tumbalo::NewClass::LanguageController" } ] },
            { "name": "Label", "id": "label", "components": [
                { "type": "engine::Text", "text": "old" },
                { "type": "Tumbalo::NewClass::TranslateMeText", "textInterface": "#label",
                  "textArray": ["Sol", "Sun"] },
                { "type": "Tumbalo::NewClass::LanguangeControllerListener" } ] },
            { "name": "Toggle", "id": "toggle", "components": [
                { "type": "engine::Image" },
                { "type": "Tumbalo::NewClass::ChangeLanguage", "imageButton": "#toggle",
                  "spanishSprite": "pictures/flag_es.png", "englishSprite": "pictures/flag_en.png" },
                { "type": "Tumbalo::NewClass::LanguageListener" },
                { "type": "engine::Button", "onClick": [ )" +
                    onClick + " ] } ] } ] }");
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    std::string Sprite() {
        const engine::Sprite* s = t.Find("Toggle").GetComponent<engine::Image>()->Sprite();
        return s ? s->Path() : "-";
    }
    std::string Label() { return t.Find("Label").GetComponent<engine::Text>()->GetText(); }
    void ExpectAfterPress(const Press& p) {
        // Click runs the bound calls within this call, so the checks follow without a frame in
        // between.
        t.Find("Toggle").GetComponent<engine::Button>()->Click();
        EXPECT_EQ(Game::LanguageIndex(), p.language);
        EXPECT_EQ(Sprite(), p.sprite);
        // The label shows the word with a space added: "Sun" in textArray becomes "Sun ".
        EXPECT_EQ(Label(), p.label);
        // Shown again, the toggle still offers the other language.
        t.Find("Toggle").SetActive(false);
        t.Find("Toggle").SetActive(true);
        EXPECT_EQ(Sprite(), p.sprite);
    }

    TestWorld t{{FixturesDir() / "game/localization/fixtures"}};
};

// clang-format off
const OrderCase kOrders[] = {
    {"TouchedThenTheRegistryShowsTheNewLanguage", true,
     {Language::English, "pictures/flag_es.png", "Sun "},
     {Language::Spanish, "pictures/flag_en.png", "Sol "}},
    {"TheRegistryBeforeTouchedAppliesTheOldLanguage", false,
     {Language::English, "pictures/flag_es.png", "Sol "},
     {Language::Spanish, "pictures/flag_en.png", "Sun "}},
};
// clang-format on

TEST_P(ChangeLanguageTest, EachPressTogglesTheLanguageAndThePictureTheRegistryReadsItWhenItRuns) {
    const OrderCase& c = GetParam();
    // With the registry first, press one applies Spanish, "Sol ", and then switches to English;
    // press two applies English, "Sun ", and switches back.
    Load(c.touchedFirst);
    EXPECT_EQ(Sprite(), "pictures/flag_en.png");  // Spanish now: a touch offers English
    EXPECT_EQ(Label(), "old");
    {
        // Names the press in failure messages until the closing brace, since both presses share
        // the same checks.
        SCOPED_TRACE("first press");
        ExpectAfterPress(c.first);
    }
    {
        SCOPED_TRACE("second press");
        // Starts from the language and label that the first press left, so the two cannot be
        // swapped.
        ExpectAfterPress(c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Toggle, ChangeLanguageTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
