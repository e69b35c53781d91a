#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextBlockLayout.h"
#include "engine/ui/TextMetrics.h"

namespace test {
namespace {

using engine::TextAlignment;

// A font of fixed measures: a letter half the pixel size wide, three quarters above the baseline
// and a quarter below. At scale 1 it measures as the layout's estimate does (a letter at size 40
// is 20 wide), so lines break where the pixels say they should.
class FixedFont final : public engine::PixelFont {
public:
    Extent Measure(const std::string& text, int pixels) const override {
        return {static_cast<int>(text.size()) * pixels / 2, pixels * 3 / 4, pixels / 4};
    }
};

struct Placed {
    std::string text;
    int pixels, x, baseline;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* out) {
    *out << "'" << p.text << "' at " << p.pixels << " px, x " << p.x << ", baseline " << p.baseline;
}

struct LayoutCase {
    const char* name;
    const char* text;  // rich text at size 40
    bool wrap;
    int boxWidth;  // pixels
    float scale;
    TextAlignment alignment;
    int width, height;
    std::vector<Placed> runs;
};

const LayoutCase kCases[] = {
    // "Abeja come" is 200 wide; " miel" would make it 300. Each line is centred on its own.
    {"wraps_at_spaces_each_line_aligned",
     "Abeja come miel",
     true,
     220,
     1,
     TextAlignment::UpperCenter,
     200,
     80,
     {{"Abeja come", 40, 0, 30}, {"miel", 40, 60, 70}}},
    {"unwrapped_keeps_one_line",
     "Abeja come miel",
     false,
     220,
     1,
     TextAlignment::UpperLeft,
     300,
     40,
     {{"Abeja come miel", 40, 0, 30}}},
    // "mariposa" (160) is wider than the box: a line of its own, the block as wide as it.
    {"word_longer_than_the_width",
     "a mariposa b",
     true,
     60,
     1,
     TextAlignment::LowerRight,
     160,
     120,
     {{"a", 40, 140, 30}, {"mariposa", 40, 0, 70}, {"b", 40, 140, 110}}},
    // An empty line is as high as a line of the text's size.
    {"empty_lines_keep_their_height",
     "uno\n\ndos\n",
     false,
     0,
     1,
     TextAlignment::UpperLeft,
     60,
     160,
     {{"uno", 40, 0, 30}, {"dos", 40, 0, 110}}},
    // The line sits on the largest ascent; each run keeps its own size.
    {"size_tags_share_a_baseline",
     "a <size=80>B</size> c",
     false,
     0,
     1,
     TextAlignment::UpperLeft,
     120,
     80,
     {{"a ", 40, 0, 60}, {"B", 80, 40, 60}, {" c", 40, 80, 60}}},
    {"larger_size_on_the_second_line",
     "a\n<size=80>B</size>",
     false,
     0,
     1,
     TextAlignment::MiddleRight,
     40,
     120,
     {{"a", 40, 20, 30}, {"B", 80, 0, 100}}},
    // A run of spaces alone draws nothing but keeps its room.
    {"spaces_in_their_own_colour_take_room",
     "a <#ff0000> </color>b",
     false,
     0,
     1,
     TextAlignment::UpperLeft,
     80,
     40,
     {{"a ", 40, 0, 30}, {"b", 40, 60, 30}}},
    // Lines break in text units (440 pixels at scale 2 are 220), glyphs are drawn at pixels.
    {"scaled_text_breaks_as_the_layout_measured",
     "Abeja come miel",
     true,
     440,
     2,
     TextAlignment::UpperCenter,
     400,
     160,
     {{"Abeja come", 80, 0, 60}, {"miel", 80, 120, 140}}},
    {"no_text", "", true, 100, 1, TextAlignment::UpperLeft, 0, 0, {}},
};

class TextBlockLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextBlockLayoutTest, LaysOutLinesAndRuns) {
    const LayoutCase& c = GetParam();
    engine::DrawText text;
    text.runs = engine::ParseRichText(c.text, engine::Color{0, 0, 0, 1}, 40);
    text.wrap = c.wrap;
    text.scale = c.scale;
    text.alignment = c.alignment;
    const engine::TextBlockLayout block =
        engine::LayOutTextBlock(text, c.boxWidth, engine::EstimatedTextMetrics{}, FixedFont{});
    EXPECT_EQ(block.width, c.width);
    EXPECT_EQ(block.height, c.height);
    std::vector<Placed> runs;
    for (const auto& r : block.runs)
        runs.push_back({r.run.text, r.pixels, r.x, r.baseline});
    EXPECT_EQ(runs, c.runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBlockLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextBlockKeyTest, TellsApartWhatDrawsDifferently) {
    engine::DrawText base;
    base.runs = engine::ParseRichText("a <size=80>B</size>", engine::Color{0, 0, 0, 1}, 40);
    const std::string key = engine::TextBlockKey(base, 200);
    EXPECT_EQ(engine::TextBlockKey(base, 200), key);
    EXPECT_NE(engine::TextBlockKey(base, 201), key);
    auto changed = [&](auto change) {
        engine::DrawText t = base;
        change(t);
        return engine::TextBlockKey(t, 200);
    };
    EXPECT_NE(changed([](engine::DrawText& t) { t.scale = 2; }), key);
    EXPECT_NE(changed([](engine::DrawText& t) { t.wrap = !t.wrap; }), key);
    EXPECT_NE(changed([](engine::DrawText& t) { t.alignment = TextAlignment::LowerRight; }), key);
    EXPECT_NE(changed([](engine::DrawText& t) { t.runs[1].size = 81; }), key);
    EXPECT_NE(changed([](engine::DrawText& t) { t.runs[1].color.a = 0.5f; }), key);
    EXPECT_NE(changed([](engine::DrawText& t) { t.runs[0].text = "b "; }), key);
}

TEST(TextBlockFitsTest, ABlockPastTheLargestTextureIsRefused) {
    engine::DrawText text;
    text.runs = engine::ParseRichText("grande", engine::Color{0, 0, 0, 1}, 40);
    engine::TextBlockLayout block;
    block.width = 100;
    block.height = 50;
    EXPECT_TRUE(engine::TextBlockFits(block, text, 100, 50));
    EXPECT_FALSE(engine::TextBlockFits(block, text, 99, 50));
    EXPECT_FALSE(engine::TextBlockFits(block, text, 100, 49));
}

}  // namespace
}  // namespace test
