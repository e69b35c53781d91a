/*
 * Checks that a world step turns canvas trees into the right draw list, and that a raycast meets
 * an element where its transform puts it. The tests build rectangles with Box, set component
 * fields, call Step, then read Drawn() or ui.Raycast, and they step again after each later change
 * before checking it. Box takes canvas units, while the expected corners are screen pixels counted
 * from the bottom left. The constructor's 960 x 540 screen makes one unit half a pixel unless a
 * test sets another size.
 */
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::ScreenQuad;

// Screen corners of an axis-aligned box: bottom left, top left, top right, bottom right.
ScreenQuad Quad(float left, float bottom, float right, float top) {
    return {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
}

class UiServiceTest : public UiFixture {
protected:
    // The base class has already built the world and its canvas, so both can be adjusted here. The
    // search path must be in place before a test loads a sprite by its relative path.
    UiServiceTest() {
        t.world.Assets().SetSearchPaths({FixturesDir() / "engine/assets/fixtures"});
        t.world.GetScreen() = {960, 540};  // the canvas at half scale
    }
};

TEST_F(UiServiceTest, CanvasesDrawTheirVisibleGraphicsInHierarchyAndSortingOrder) {
    // Created before Back but sorted after it, so drawing in creation order would fail the test.
    engine::SceneObject& frontRoot = t.world.CreateObject("Front", nullptr, true);
    frontRoot.AddComponent<engine::Canvas>().sortingOrder = 3;
    Box("Badge", &frontRoot, {20, 20}).AddComponent<engine::Image>();

    // Panel (tinted by its button, half transparent by its group) > Picture, Label, Sky.
    engine::SceneObject& panel = Box("Panel", nullptr, {400, 200});
    panel.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    panel.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    auto& button = panel.AddComponent<engine::Button>();
    engine::ColorBlock block;
    block.normalColor = {0.5f, 0.5f, 0.5f, 1};
    button.SetColors(block);
    engine::SceneObject& picture = Box("Picture", &panel, {100, 100}, {-100, 0});
    auto& image = picture.AddComponent<engine::Image>();
    image.color = {0, 1, 0, 1};
    image.sprite = t.world.Assets().LoadSprite("pictures/red.png");  // 4 x 2
    image.preserveAspect = true;
    engine::SceneObject& label = Box("Label", &panel, {200, 100}, {100, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Hola <#c80c5c>abeja</color>";
    text.color = {0, 0, 1, 1};
    text.fontSize = 40;
    text.alignment = engine::TextAlignment::MiddleCenter;
    text.wrap = false;
    engine::SceneObject& sky = Box("Sky", &panel, {400, 200});
    auto& raw = sky.AddComponent<engine::RawImage>();
    raw.texture = "textures/sky.png";
    raw.uvRect = {0.25f, 0, 1, 1};
    Box("Hidden", &panel, {50, 50}).AddComponent<engine::Image>();
    // The last child is Hidden only until another box joins the panel, so this has to stay ahead
    // of Off.
    panel.Child(panel.ChildCount() - 1).SetActive(false);
    Box("Off", &panel, {50, 50}).AddComponent<engine::Image>().SetEnabled(false);

    engine::SceneObject& backRoot = t.world.CreateObject("Back", nullptr, true);
    backRoot.AddComponent<engine::Canvas>().sortingOrder = -2;
    Box("Floor", &backRoot, {1920, 100}).AddComponent<engine::Image>();

    t.Step();
    const std::vector<DrawItem>& items = Drawn().items;
    // Floor, Panel, Picture, Label, Sky and Badge: Hidden is inactive and Off has its image
    // disabled, so neither adds an item. The assertion stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(items.size(), 6u);

    EXPECT_EQ(items[0].quad.quad, Quad(0, 245, 960, 295));  // Back's floor first

    EXPECT_EQ(items[1].quad.quad, Quad(380, 220, 580, 320));
    // Red is 1 from the image times 0.5 from the button; alpha is 1 times the group's 0.5. The
    // button tints only its own object, so the picture below keeps its full green, but the group
    // fades the children too.
    EXPECT_EQ(items[1].quad.color, (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(items[1].quad.sprite, nullptr);

    // The 4 x 2 sprite keeps its shape inside its 100 x 100 box: 100 x 50, centred.
    EXPECT_EQ(items[2].quad.quad, Quad(405, 257.5f, 455, 282.5f));
    EXPECT_EQ(items[2].quad.color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(items[2].quad.sprite, image.Sprite());

    ASSERT_EQ(items[3].kind, DrawItem::Kind::Text);
    const engine::DrawText& drawn = items[3].text;
    // The anchor offset of 100 units puts the centre at 480 + 50 = 530, and the 200 unit width
    // reaches 50 pixels to either side.
    EXPECT_EQ(drawn.quad, Quad(480, 245, 580, 295));
    EXPECT_EQ(drawn.scale, 0.5f);
    EXPECT_EQ(drawn.alignment, engine::TextAlignment::MiddleCenter);
    EXPECT_FALSE(drawn.wrap);
    ASSERT_EQ(drawn.runs.size(), 2u);
    EXPECT_EQ(drawn.runs[0].text, "Hola ");
    EXPECT_EQ(drawn.runs[0].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(drawn.runs[1].text, "abeja");
    // Runs keep the authored font size; the canvas scale travels separately in drawn.scale.
    EXPECT_EQ(drawn.runs[1].size, 40);
    EXPECT_EQ(drawn.runs[1].color.a, 0.5f);

    EXPECT_EQ(items[4].quad.texturePath, "textures/sky.png");
    EXPECT_EQ(items[4].quad.uv, (engine::Rect{0.25f, 0, 1, 1}));

    EXPECT_EQ(items[5].quad.quad, Quad(475, 265, 485, 275));  // Front's badge last

    // A group faded out and a canvas switched off draw nothing.
    panel.GetComponent<engine::CanvasGroup>()->SetAlpha(0);
    frontRoot.GetComponent<engine::Canvas>()->SetEnabled(false);
    t.Step();
    ASSERT_EQ(Drawn().items.size(), 1u);
    EXPECT_EQ(Drawn().items[0].quad.quad, Quad(0, 245, 960, 295));
}

TEST_F(UiServiceTest, NestedGroupsMultiplyUnlessOneIgnoresThoseAbove) {
    engine::SceneObject& outer = Box("Outer", nullptr, {100, 100});
    outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    engine::SceneObject& inner = Box("Inner", &outer, {100, 100});
    auto& group = inner.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.5f;
    inner.AddComponent<engine::Image>();
    t.Step();
    // 0.5 x 0.5. Outer has no graphic, so the first item is Inner's image.
    EXPECT_EQ(Drawn().items.at(0).quad.color.a, 0.25f);
    group.ignoreParentGroups = true;
    t.Step();
    EXPECT_EQ(Drawn().items.at(0).quad.color.a, 0.5f);
}

TEST_F(UiServiceTest, ThePointerFindsElementsWhereTheyAreDrawnTurnedOrScaled) {
    // One unit is now one pixel, so the tile covers x 860 to 1060 and y 490 to 590.
    t.world.GetScreen() = {1920, 1080};
    engine::SceneObject& tile = Box("Tile", nullptr, {200, 100});
    auto& image = tile.AddComponent<engine::Image>();
    engine::Transform& placement = tile.GetTransform();
    struct Point {
        engine::Vector2 at;
        bool hit;
    };
    auto check = [&](const char* what, std::initializer_list<Point> probes) {
        SCOPED_TRACE(what);
        t.Step();
        for (const Point& p : probes)
            EXPECT_EQ(ui.Raycast(p.at).graphic == &image, p.hit) << p.at.x << ", " << p.at.y;
    };
    check("as authored", {{{1055, 540}, true}, {{960, 595}, false}});
    placement.SetLocalEulerAngles({0, 0, 90});
    // Width and height swap: x 910 to 1010, y 440 to 640.
    check("turned a quarter", {{{1055, 540}, false}, {{960, 635}, true}});
    placement.SetLocalEulerAngles({0, 0, 0});
    placement.SetLocalScale({2, 2, 1});
    // The tile now covers x 760 to 1160 and y 440 to 640, so the second probe lies 10 pixels
    // outside.
    check("twice as big", {{{1150, 630}, true}, {{1170, 540}, false}});
    placement.SetLocalScale({0, 0, 1});
    // A zero scale leaves no area and cannot be inverted, so even the centre has to miss.
    check("squashed to nothing", {{{960, 540}, false}});
}

}  // namespace
}  // namespace test
