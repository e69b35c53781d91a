/*
 * Loads UI written as JSON scene data and checks what reaches the components. The first test
 * follows a menu from its text to the loaded fields, then taps its button and reads what the bound
 * operations did to the other objects. The second loads misspelt data and reads the reports. In
 * both, LoadScene comes first and DiagnosticLines is read after it; the first test also steps the
 * world before it reads a laid-out position or the effects of the tap.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestTypes.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// A menu written as a scene author writes one: short type names, field names, a colour block
// and a button whose click is bound to the everyday operations.
constexpr const char* kMenu = R"({ "objects": [
  { "name": "Probe", "id": "probe", "components": [ { "type": "Test::Probe", "tag": "P" } ] },
  { "name": "Canvas", "rect": {},
    "components": [ { "type": "Canvas", "referenceResolution": [1920, 1080], "match": 1,
                      "sortingOrder": 2 } ],
    "children": [
      { "name": "Grid", "id": "grid", "rect": { "size": [500, 300] },
        "components": [ { "type": "GridLayoutGroup", "cellSize": [200, 100], "spacing": [10, 20],
                          "constraint": "FixedColumnCount", "constraintCount": 2,
                          "padding": { "left": 5, "top": 5 }, "childAlignment": "UpperLeft" } ],
        "children": [ { "name": "Cell", "rect": {} }, { "name": "Cell", "rect": {} } ] },
      { "name": "Fade", "id": "fade", "rect": { "size": [10, 10] },
        "components": [ { "type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false } ] },
      { "name": "Title", "id": "title", "rect": { "anchored": [0, 400], "size": [800, 120] },
        "components": [ { "type": "Text", "text": "Hola", "fontSize": 72,
                          "alignment": "MiddleCenter", "color": "#1B2A4A", "wrap": false } ] },
      { "name": "Play", "id": "play", "rect": { "size": [300, 150] },
        "components": [
          { "type": "Image", "sprite": "pictures/red.png", "preserveAspect": true },
          { "type": "Button",
            "colors": { "normalColor": [1, 0.9, 0.2, 1], "pressedColor": "#FF0000",
                        "fadeDuration": 0.25, "colorMultiplier": 1 },
            "onClick": [
              { "target": "#probe", "component": "Test::Probe", "call": "Ping" },
              { "target": "#title", "component": "Text", "call": "SetText", "args": ["Adiós"] },
              { "target": "#title", "component": "Text", "call": "SetAlpha", "args": [0.5] },
              { "target": "#fade", "component": "CanvasGroup", "set": "Alpha", "value": 1 },
              { "target": "#play", "component": "Image", "call": "SetSprite", "args": [null] },
              { "target": "#play", "component": "Button", "call": "SetInteractable",
                "args": [false] },
              { "target": "#grid", "component": "GridLayoutGroup", "set": "enabled",
                "value": false } ] } ] } ] } ] })";

TEST(UiTypesTest, AMenuWrittenInSceneDataLoadsAndItsClickRunsTheBoundOperations) {
    // The fixtures folder is a search path here because the Play image names its sprite by a
    // relative path.
    TestWorld t({FixturesDir() / "engine/assets/fixtures"});
    t.LoadScene(kMenu);
    // Checked before the fields, since a report from loading would explain the failures that
    // follow.
    EXPECT_EQ(t.DiagnosticLines(), std::vector<std::string>{});
    t.Step();

    auto& canvas = *t.Find("Canvas").GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas.sortingOrder, 2);
    EXPECT_EQ(canvas.match, 1.0f);
    auto& grid = *t.Find("Grid").GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid.cellSize, (engine::Vector2{200, 100}));
    EXPECT_EQ(grid.constraint, engine::GridConstraint::FixedColumnCount);
    // The data gives only left and top; the sides it leaves out stay 0.
    EXPECT_EQ(grid.padding, (engine::RectOffset{5, 0, 5, 0}));
    // The second cell sits in the second column: from the grid's left edge at -250, add the
    // padding of 5, one cell and its spacing (200 + 10), then half a cell to reach the centre,
    // which gives 65.
    EXPECT_EQ(t.Find("Grid").Child(1).GetRectTransform()->LocalPosition().x, -250 + 5 + 210 + 100);
    auto& title = *t.Find("Title").GetComponent<engine::Text>();
    EXPECT_EQ(title.alignment, engine::TextAlignment::MiddleCenter);
    EXPECT_EQ(title.color, engine::Color::FromBytes(0x1B, 0x2A, 0x4A));
    auto& image = *t.Find("Play").GetComponent<engine::Image>();
    // The sprite must be there before the click, or the null check after it would prove nothing.
    ASSERT_NE(image.Sprite(), nullptr);
    auto& button = *t.Find("Play").GetComponent<engine::Button>();
    // A colour written as six hex digits gets an alpha of 1.
    EXPECT_EQ(button.Colors().pressedColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(button.Colors().fadeDuration, 0.25f);
    // A colour block given in part keeps the defaults for the fields it leaves out.
    EXPECT_EQ(button.Colors().highlightedColor, engine::ColorBlock{}.highlightedColor);

    // Play has no anchored offset, so its 300 x 150 rectangle surrounds the screen centre. Title
    // lies 400 units higher, and neither Grid nor Fade has a graphic there to take the tap.
    t.world.GetService<engine::Input>().Tap({960, 540});
    t.Step();
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "P.Ping"), Journal().end());
    EXPECT_EQ(title.GetText(), "Adiós");
    EXPECT_EQ(title.Alpha(), 0.5f);
    EXPECT_EQ(t.Find("Fade").GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    // The null argument in the data clears the sprite.
    EXPECT_EQ(image.Sprite(), nullptr);
    EXPECT_FALSE(button.Interactable());
    // This operation is listed after the one that makes the button non-interactable, so it also
    // shows that a button switching itself off does not cut its own click short.
    EXPECT_FALSE(grid.Enabled());
}

TEST(UiTypesTest, MistakesInUiDataAreReportedWithTheFieldAndTheRestLoads) {
    TestWorld t;
    t.LoadScene(R"({ "objects": [ { "name": "Canvas", "rect": {}, "components": [
        { "type": "Canvas", "scaleMode": "Stretchy" },
        { "type": "Button", "colors": { "normalColour": [1, 1, 1, 1] } },
        { "type": "Text", "alignment": "Middle", "text": "still here" } ] } ] })");
    const std::vector<std::string> lines = t.DiagnosticLines();
    // One report for each component's mistake, in the order the components are written, with no
    // follow-on reports. The indexing below relies on the count.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("scaleMode"), std::string::npos);
    // A key inside a nested block is reported with its path, so an author can tell which block
    // holds it.
    EXPECT_NE(lines[1].find("colors.normalColour"), std::string::npos);
    EXPECT_NE(lines[2].find("alignment"), std::string::npos);
    // The text field follows the bad alignment in the same component, so one rejected field does
    // not stop those after it.
    EXPECT_EQ(t.Find("Canvas").GetComponent<engine::Text>()->GetText(), "still here");
}

}  // namespace
}  // namespace test
