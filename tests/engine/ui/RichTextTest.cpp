/*
 * Checks how marked-up label text becomes styled runs, and how those runs are then stripped,
 * wrapped and measured. A table of inputs goes through ParseRichText with one base colour and
 * size, and each resulting run is compared for text, colour and size. The wrapping and measuring
 * tests feed parsed runs to BreakLines and MeasureText with estimated metrics, so the expected
 * widths and heights can be worked out by hand instead of depending on a real font.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Color;
using engine::TextRun;

const Color kBase{0.1f, 0.2f, 0.3f, 1};
const Color kMagenta = Color::FromBytes(0xc8, 0x0c, 0x5c);
const Color kYellow = Color::FromBytes(0xFF, 0xEF, 0x00);
const Color kRed{1, 0, 0, 1};
const Color kGreen = Color::FromBytes(0, 0x80, 0);

// The runs are listed in reading order, and neighbouring text of the same style must come back as
// one run, not several.
struct RichCase {
    const char* text;
    std::vector<TextRun> runs;
};

// All cases start from kBase at size 36, so 50% gives 18 and +4 gives 40. Colour and size nest
// independently: closing the colour before the size, as in the first tagged cases, is accepted,
// and each closing tag brings back the enclosing value of its own kind. A closing tag with nothing
// open vanishes without splitting the run.
const RichCase kCases[] = {
    {"plain", {{"plain", kBase, 36}}},
    // The two styles the content uses: a quiz answer and a puzzle's highlighted letter.
    {"Elige la <#c80c5c><size= 90>abeja</color></size>:",
     {{"Elige la ", kBase, 36}, {"abeja", kMagenta, 90}, {":", kBase, 36}}},
    {"<#FFEF00><size=90>L</color></size>una", {{"L", kYellow, 90}, {"una", kBase, 36}}},
    {"Choose\nthe <#c80c5c>bee</color>", {{"Choose\nthe ", kBase, 36}, {"bee", kMagenta, 36}}},
    {"a<#ff0000>b<size=50>c<color=green>d</color>e</size>f</color>g",
     {{"a", kBase, 36},
      {"b", kRed, 36},
      {"c", kRed, 50},
      {"d", kGreen, 50},
      {"e", kRed, 50},
      {"f", kRed, 36},
      {"g", kBase, 36}}},
    {"<color=\"#FF000080\">half</color> <color='red'>red</color>",
     {{"half", {1, 0, 0, 128 / 255.0f}, 36}, {" ", kBase, 36}, {"red", kRed, 36}}},
    {"<#f00>short</color><size=50%>half</size><size=+4>more</size>",
     {{"short", kRed, 36}, {"half", kBase, 18}, {"more", kBase, 40}}},
    {"left <#c80c5c>open", {{"left ", kBase, 36}, {"open", kMagenta, 36}}},
    {"</color>closed</size> twice", {{"closed twice", kBase, 36}}},
    {"<b>Hola</b> <i>amigo</i>", {{"Hola amigo", kBase, 36}}},
    // Not tags: shown as written.
    {"3 < 5 and 5 > 3", {{"3 < 5 and 5 > 3", kBase, 36}}},
    {"<3 <#zzzzzz>x <size=big>y <blink>z", {{"<3 <#zzzzzz>x <size=big>y <blink>z", kBase, 36}}},
    {"a <<#ff0000>b</color>", {{"a <", kBase, 36}, {"b", kRed, 36}}},
    {"end <", {{"end <", kBase, 36}}},
    {"", {}},
};

TEST(RichTextTest, TagsBecomeStyledRunsAndEverythingElseIsShownAsWritten) {
    for (const RichCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::vector<TextRun> runs = engine::ParseRichText(c.text, kBase, 36);
        // Must stop the test on a mismatch, because the loop indexes both lists by the parsed
        // count.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6f) << "run " << i;
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6f) << "run " << i;
            EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-6f) << "run " << i;
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6f) << "run " << i;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << "run " << i;
        }
    }
}

TEST(RichTextTest, ATagsAlphaFollowsTheLabelsSoAFadedLabelFadesItsColouredWords) {
    const auto runs = engine::ParseRichText("a<#c80c5c80>b", {1, 1, 1, 0.5f}, 36);
    ASSERT_EQ(runs.size(), 2u);
    // Untagged text keeps the label's own alpha; the tag's 0x80 is multiplied by it, giving 0.5 x
    // 128 / 255, about 0.25.
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f * 128 / 255.0f);
}

TEST(RichTextTest, StrippingKeepsWhatAReaderSees) {
    EXPECT_EQ(engine::StripRichText("<#FFEF00><size=90>L</color></size>una"), "Luna");
    EXPECT_EQ(engine::StripRichText("3 < 5 <b>ok</b>"), "3 < 5 ok");
}

// With the estimate, a letter at size 40 is 20 wide and a line 48 high.
TEST(RichTextTest, LinesBreakAtSpacesAndLineBreaksWithWordsSpanningRuns) {
    const engine::EstimatedTextMetrics metrics;
    const auto runs = engine::ParseRichText("<#c80c5c>A</color>beja come\nmiel", kBase, 40);
    // "Abeja" is 100 wide and "Abeja come" would be 200, past the limit of 150, so the line breaks
    // at the space. The colour change inside "Abeja" is no place to break.
    const auto lines = engine::BreakLines(runs, nullptr, 150, metrics);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].width, 100);  // "Abeja": the space where it wrapped is dropped
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "A");
    EXPECT_EQ(lines[0].runs[0].color, kMagenta);
    EXPECT_EQ(lines[0].runs[1].text, "beja");
    EXPECT_EQ(lines[1].runs[0].text, "come");
    EXPECT_EQ(lines[2].runs[0].text, "miel");

    // Unwrapped, only the line break splits; a word wider than the limit gets its own line.
    EXPECT_EQ(engine::BreakLines(runs, nullptr, 0, metrics).size(), 2u);
    const auto narrow =
        engine::BreakLines(engine::ParseRichText("a mariposa b", kBase, 40), nullptr, 60, metrics);
    // At 20 a letter "mariposa" is 160 wide against a limit of 60; it is neither split nor joined
    // by its neighbours.
    ASSERT_EQ(narrow.size(), 3u);
    EXPECT_EQ(narrow[1].width, 160);

    // A line is as high as its largest run; an empty line keeps the height of the text.
    const auto mixed = engine::ParseRichText("a <size=80>B</size>\n\nc", kBase, 40);
    // The first line sets the width: "a " is 40 and the B at size 80 another 40. Its height is 80
    // x 1.2 = 96, followed by 48 for the empty line and 48 for "c".
    EXPECT_EQ(engine::MeasureText(mixed, nullptr, 0, metrics), (engine::Vector2{80, 96 + 48 + 48}));
}

}  // namespace
}  // namespace test
