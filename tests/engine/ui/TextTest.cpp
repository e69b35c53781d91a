#include <algorithm>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::DrawItem;

class TextTest : public UiFixture {
protected:
    TextTest() { t.world.GetScreen() = {960, 540}; }  // the canvas at half scale

    // A 400 x 200 tile with a label filling it.
    engine::SceneObject& Tile() {
        engine::SceneObject& tile = Box("Tile", nullptr, {400, 200});
        engine::SceneObject& label = Box("Label", &tile, {400, 200});
        auto& text = label.AddComponent<engine::Text>();
        text.text = "abeja";
        text.fontSize = 60;
        text.alignment = engine::TextAlignment::MiddleCenter;
        return tile;
    }

    std::vector<engine::DrawText> DrawnTexts() {
        t.Step();
        std::vector<engine::DrawText> texts;
        for (const DrawItem& item : Drawn().items)
            if (item.kind == DrawItem::Kind::Text) texts.push_back(item.text);
        return texts;
    }
};

TEST_F(TextTest, ALabelIsDrawnWhereItsScaledTileIsAndRasterisedAgainOnlyAtAFewSizes) {
    engine::SceneObject& tile = Tile();
    struct Case {
        engine::Vector3 scale;
        float raster;  // pixels per text unit the glyphs are made at
        engine::Vector2 unitX, unitY;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0.5f, {0.5f, 0}, {0, 0.5f}},
        {{0.9f, 0.9f, 1}, 0.5f, {0.45f, 0}, {0, 0.45f}},  // a press punch: the same glyphs
        {{1.1f, 1.1f, 1}, 0.5f, {0.55f, 0}, {0, 0.55f}},
        {{0.5f, 1, 1}, 0.5f, {0.25f, 0}, {0, 0.5f}},  // squashed: narrower glyphs
        {{0.5f, 0.5f, 1}, 0.25f, {0.25f, 0}, {0, 0.25f}},
        {{0.1f, 0.1f, 1}, 0.0625f, {0.05f, 0}, {0, 0.05f}},
        {{-1, 1, 1}, 0.5f, {-0.5f, 0}, {0, 0.5f}},  // mirrored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale.x << " x " << c.scale.y);
        tile.GetTransform().SetLocalScale(c.scale);
        const std::vector<engine::DrawText> texts = DrawnTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_FLOAT_EQ(texts[0].scale, c.raster);
        EXPECT_NEAR(texts[0].unitX.x, c.unitX.x, 1e-5f);
        EXPECT_NEAR(texts[0].unitX.y, c.unitX.y, 1e-5f);
        EXPECT_NEAR(texts[0].unitY.x, c.unitY.x, 1e-5f);
        EXPECT_NEAR(texts[0].unitY.y, c.unitY.y, 1e-5f);
        EXPECT_EQ(texts[0].size, (engine::Vector2{400, 200}));  // laid out as at rest
        // The box mapped through the units is the rectangle as placed.
        const engine::Vector2 far =
            texts[0].quad.corners[0] + texts[0].unitX * 400 + texts[0].unitY * 200;
        EXPECT_NEAR(far.x, texts[0].quad.corners[2].x, 1e-3f);
        EXPECT_NEAR(far.y, texts[0].quad.corners[2].y, 1e-3f);
    }
    tile.GetTransform().SetLocalScale({0, 0, 1});  // gone: nothing drawn, not a full-size word
    EXPECT_TRUE(DrawnTexts().empty());
}

// Estimated metrics: half the size per character, lines of 1.2 times the size.
TEST_F(TextTest, BestFitShrinksATextThatDoesNotFitItsRectangleNeverBelowItsSmallestSize) {
    engine::SceneObject& band = Box("Band", nullptr, {300, 120});
    auto& label = band.AddComponent<engine::Text>();
    label.fontSize = 64;
    label.bestFit = true;
    label.wrap = false;
    struct Case {
        const char* text;
        float shown;
    };
    const Case cases[] = {
        {"oso", 64},                         // fits as authored
        {"interrogación", 46},               // 13 characters: 6.5 x 46 = 299 wide
        {"xoloitzcuintle", 42},              // 14: 7 x 42 = 294
        {"hipopotamosaurio", 40},            // would need 37: stays at 40 and overflows
        {"<size=90>U</size>ña", 64},         // the tag's 90 is 45 wide: fits
        {"<size=96>ab</size>cdefghij", 54},  // 96 + 256 wide at 64; at 54, 81 + 216
        {"oso", 64},                         // a short word again: back to the authored size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label.text = c.text;
        t.Step();
        EXPECT_EQ(label.ShownFontSize(), c.shown);
        float widest = 0;
        for (const DrawItem& item : Drawn().items)
            if (item.kind == DrawItem::Kind::Text)
                for (const engine::TextRun& run : item.text.runs)
                    widest = std::max(widest, run.size);
        EXPECT_GE(widest, c.shown);  // what is drawn is what was fitted
        EXPECT_LE(widest, c.shown * 1.6f);
    }

    // Wrapped, the lines must fit the height too.
    label.wrap = true;
    label.text = "el elefante grande";  // 3 lines of 76.8 at 64; 2 of 60 at 50
    t.Step();
    EXPECT_EQ(label.ShownFontSize(), 50);
    // One line is held to the width only: its line box (76.8 high) may stand out of a low band.
    label.text = "oso";
    band.GetRectTransform()->SetSizeDelta({300, 60});
    t.Step();
    EXPECT_EQ(label.ShownFontSize(), 64);
    label.text = "el elefante grande";  // 2 lines of 48 at 40, still too high: the smallest
    t.Step();
    EXPECT_EQ(label.ShownFontSize(), 40);
    label.bestFit = false;
    t.Step();
    EXPECT_EQ(label.ShownFontSize(), 64);
}

}  // namespace
}  // namespace test
