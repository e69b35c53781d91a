/*
 * Exercises a single answer button whose events are wired to a witness that notes each call with
 * its time. The tests set the button's state, call it directly and compare the notes, the colour
 * or layout of its picture, or the exact diagnostics. Load requires a scene that reads cleanly, so
 * diagnostics checked later come from the calls under test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/minigames/guess_sound/ButtonOption.h"
#include "tests/game/localization/LocalizationFixture.h"
#include "tests/game/minigames/MiniGamesFixture.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;
using Option = Quirlo::NewClass::GuessSoundMiniGame::ButtonOption;

// One button holding both name clips of o3, and a layout to copy.
std::string ButtonScene(const char* language) {
    return R"({ "objects": [ )" + GameObject(language) + R"(,
      { "name": "Witness", "id": "witness", "components": [ { "type": "Test::Witness" } ] },
      { "name": "Layout", "id": "layout", "rect": { "anchored": [40, -30], "size": [300, 200],
                                                    "scale": [1.5, 2, 1] } },
      { "name": "Button", "components": [
        { "type": "Quirlo::NewClass::GuessSoundMiniGame::ButtonOption",
          "image": "Picture", "buttonObject": "Picture",
          "nameObjectAudioClip": [ "voice/es/o3.wav", "voice/en/o3.wav" ],
          "correctAnswerEvent": )" +
           NoteOn("right") + R"(, "incorrectAnswerEvent": )" + NoteOn("wrong") +
           R"(, "objectNameAudioEvent": )" + NoteArgOn("NoteClip", "name") + R"( } ],
        "children": [ { "name": "Picture", "rect": { "size": [10, 10] },
                        "components": [ { "type": "engine::Image" } ] } ] } ] })";
}

class ButtonOptionTest : public ::testing::Test {
protected:
    ButtonOptionTest() { RegisterMiniGamesTestTypes(); }
    void Load(const char* language = "Spanish") {
        t.LoadScene(ButtonScene(language));
        ASSERT_EQ(t.DiagnosticLines(), Lines{});
    }
    Option& option() { return *t.Find("Button").GetComponent<Option>(); }
    engine::Image& picture() { return *t.Find("Picture").GetComponent<engine::Image>(); }
    // A reference to the witness's own list. Nothing here empties it, so the notes of a test add
    // up in call order.
    Lines& notes() { return t.Find("Witness").GetComponent<Witness>()->notes; }

    TestWorld t{{FixturesDir() / "game/minigames/fixtures"}};
};

TEST_F(ButtonOptionTest, AnAnswerRaisesOnlyTheEventOfWhetherTheButtonHoldsTheObject) {
    Load();
    option().SetIsCorrect(true);
    option().CallAnswerEvents();
    option().SetIsCorrect(false);
    option().CallAnswerEvents();
    // Both notes carry the time 0.0 because the test never advances the clock.
    EXPECT_EQ(notes(), (Lines{"0.0 right", "0.0 wrong"}));
}

class NameClip : public ButtonOptionTest,
                 public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(NameClip, SaysTheNameInTheLanguageOfTheMoment) {
    Load(GetParam().first);
    // The scene holds the Spanish clip at index 0 and the English one at index 1; the event must
    // pass on only the one for the game's language.
    option().CallObjectNameAudioEvent();
    EXPECT_EQ(notes(), Lines{std::string("0.0 name clip ") + GetParam().second});
}

INSTANTIATE_TEST_SUITE_P(ButtonOption, NameClip,
                         ::testing::Values(std::pair{"Spanish", "voice/es/o3.wav"},
                                           std::pair{"English", "voice/en/o3.wav"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(ButtonOptionTest, EachFlashShowsTrueColoursForASecond) {
    Load();
    // Starting from black makes the flash visible: white means a flash is showing, black means the
    // picture has its own colour back.
    picture().SetColor(engine::Color::Black());
    Lines seen;
    auto look = [&] {
        seen.push_back(Seconds(t.Now()) +
                       (picture().Color() == engine::Color::White() ? " white" : " black"));
    };
    option().ResetColor();
    look();
    t.Advance(0.5);
    // The second flash starts while the first still shows white. It has to restore the original
    // black later, not the white it finds now.
    option().ResetColor();
    look();
    // The extra step carries the clock just past 1.0 s, where the first flash ends and turns the
    // picture black even though the second is only half over.
    t.Advance(0.5 + TestWorld::kStep);
    look();
    // White is set by hand so that the end of the second flash can be seen: the picture is black
    // again at 1.5 s, one second after that flash began.
    picture().SetColor(engine::Color::White());
    t.Advance(0.5);
    look();
    EXPECT_EQ(seen, (Lines{"0.0 white", "0.5 white", "1.0 black", "1.5 black"}));
}

TEST_F(ButtonOptionTest, ALayoutCopiesThePositionScaleAndSizeOfItsReference) {
    Load();
    // Index 0 is an empty reference and index 1 a usable one, so one list serves both the copy and
    // the failures below.
    const std::vector<engine::Ref<engine::RectTransform>> layouts = {
        nullptr, t.Find("Layout").GetRectTransform()};
    option().GetShapeRefTransform(1, layouts);
    const engine::RectTransform& rect = *t.Find("Picture").GetRectTransform();
    EXPECT_EQ(rect.LocalPosition(), t.Find("Layout").GetRectTransform()->LocalPosition());
    EXPECT_EQ(rect.LocalScale(), engine::Vector3(1.5f, 2.0f, 1.0f));
    EXPECT_EQ(rect.Size(), engine::Vector2(300.0f, 200.0f));

    // Index 2 lies past the end of the two references and index 0 is null. Each is reported with
    // its own number, and the picture keeps the 300 by 200 size copied before.
    option().GetShapeRefTransform(2, layouts);
    option().GetShapeRefTransform(0, layouts);
    EXPECT_EQ(t.DiagnosticLines(),
              (Lines{"Test.json: /Button: Quirlo::NewClass::GuessSoundMiniGame::ButtonOption."
                     "refTransforms: a layout needs reference 2 of 2; the picture keeps its layout",
                     "Test.json: /Button: Quirlo::NewClass::GuessSoundMiniGame::ButtonOption."
                     "refTransforms: a layout needs reference 0 of 2; the picture keeps its "
                     "layout"}));
    EXPECT_EQ(rect.Size(), engine::Vector2(300.0f, 200.0f));
}

TEST_F(ButtonOptionTest, AButtonWithoutAnEnglishClipSaysNothingAndOneDiagnosticSaysWhy) {
    Load("English");
    // Removes the English clip and leaves the Spanish one. The button must stay silent rather than
    // fall back to the other language, and the second call adds no second diagnostic.
    option().nameObjectAudioClip.pop_back();
    option().CallObjectNameAudioEvent();
    option().CallObjectNameAudioEvent();
    EXPECT_EQ(notes(), Lines{});
    EXPECT_EQ(t.DiagnosticLines(),
              Lines{"Test.json: /Button: Quirlo::NewClass::GuessSoundMiniGame::ButtonOption."
                    "nameObjectAudioClip: has 1 clips, needs one for language 1; no name is said"});
}

}  // namespace
}  // namespace test
