/*
 * Checks the two halves of working out what a new frame must redraw. Matching pairs the items of
 * two frames in order and flags those without a partner; the damage tests mark rectangles on a
 * grid of 64-pixel tiles and read them back merged. A damage object is given its area by Reset
 * before anything is added, and Regions then asks a key function which tiles may share a
 * rectangle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlDamage.h"

namespace test {
namespace {

using engine::PixelRect;
using engine::SdlDamage;

// Two frames' items as letters (equal letters draw the same) and what must be drawn again:
// the letters left unmatched in each.
struct MatchCase {
    const char* name;
    std::string before, after;
    std::string gone, added;  // unmatched letters, in order
};

// Pairs never cross, so a moved item counts as both gone and added: from "abcdef" to "bcdefa" the
// run "bcdef" stays paired and "a" is left over on both sides.
const MatchCase kMatches[] = {
    {"NothingChanged", "abcdef", "abcdef", "", ""},
    {"OneChangedInPlace", "abcdef", "abXdef", "c", "X"},
    {"TwoFarApart", "abcdefgh", "Xbcdefgy", "ah", "Xy"},
    {"ARunAdded", "abcd", "abXYZWcd", "", "XYZW"},
    {"ARunRemoved", "abXYZWcd", "abcd", "XYZW", ""},
    {"OneMovedToTheTop", "abcdef", "bcdefa", "a", "a"},
    {"EverythingNew", "abc", "xyz", "abc", "xyz"},
    {"FromNothing", "", "abc", "", "abc"},
    {"RepeatedItems", "aaab", "aab", "a", ""},
};

class MatchInOrderTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchInOrderTest, LeavesOnlyWhatChangedUnmatched) {
    const MatchCase& c = GetParam();
    // The character codes serve as hashes, so equal letters hash alike and the comparison below
    // never has to turn down a pair of equal hashes.
    std::vector<std::size_t> before(c.before.begin(), c.before.end()),
        after(c.after.begin(), c.after.end());
    std::vector<bool> gone, added;
    engine::MatchInOrder(
        before, after, [&](std::size_t a, std::size_t b) { return c.before[a] == c.after[b]; },
        gone, added);
    std::string goneLetters, addedLetters;
    for (std::size_t i = 0; i < gone.size(); ++i)
        if (gone[i]) goneLetters += c.before[i];
    for (std::size_t i = 0; i < added.size(); ++i)
        if (added[i]) addedLetters += c.after[i];
    EXPECT_EQ(goneLetters, c.gone);
    EXPECT_EQ(addedLetters, c.added);
}

// The names become part of the test names, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Frames, MatchInOrderTest, ::testing::ValuesIn(kMatches),
                         [](const auto& info) { return std::string(info.param.name); });

// Hash collisions are told apart by the comparison.
TEST(MatchInOrder, EqualHashesOfDifferentItemsStayUnmatched) {
    std::vector<std::size_t> hashes{7, 7, 7};
    std::vector<bool> gone, added;
    // Every hash is equal, so the comparison alone decides: it accepts 0 with 0 and 2 with 2,
    // leaving item 1 over in both lists.
    engine::MatchInOrder(
        hashes, hashes, [](std::size_t a, std::size_t b) { return a == b && a != 1; }, gone, added);
    EXPECT_EQ(gone, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(added, (std::vector<bool>{false, true, false}));
}

// The key is a plain function pointer, so a lambda passed here must capture nothing.
std::vector<SdlDamage::Region> RegionsOf(SdlDamage& damage,
                                         std::uint32_t (*key)(const PixelRect&)) {
    return damage.Regions(key);
}

TEST(SdlDamage, MarkedTilesComeBackAsFewRectanglesInsideTheArea) {
    SdlDamage damage;
    damage.Reset({0, 0, 300, 200});  // 5 x 4 tiles, the last column and row cut short
    EXPECT_TRUE(RegionsOf(damage, [](const PixelRect&) { return 0u; }).empty());
    damage.Add({10, 10, 100, 100});    // tiles (0..1, 0..1)
    damage.Add({250, 150, 500, 500});  // tiles (3..4, 2..3), running past the area
    const auto regions = RegionsOf(damage, [](const PixelRect&) { return 0u; });
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].rect, (PixelRect{0, 0, 128, 128}));
    // Tile column 3 starts at 192 and row 2 at 128; cut at the area's edge, that leaves 300 - 192
    // = 108 by 200 - 128 = 72.
    EXPECT_EQ(regions[1].rect, (PixelRect{192, 128, 108, 72}));
}

TEST(SdlDamage, TilesWithDifferentKeysAreNotMerged) {
    SdlDamage damage;
    // Four by two tiles, so the key's change at x = 128 falls on a tile edge and no tile straddles
    // both keys.
    damage.Reset({0, 0, 256, 128});
    damage.AddAll();
    // The left half of the area is one key, the right half another.
    const auto regions =
        RegionsOf(damage, [](const PixelRect& tile) { return tile.x < 128 ? 1u : 2u; });
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].rect, (PixelRect{0, 0, 128, 128}));
    EXPECT_EQ(regions[0].key, 1u);
    EXPECT_EQ(regions[1].rect, (PixelRect{128, 0, 128, 128}));
    EXPECT_EQ(regions[1].key, 2u);
}

}  // namespace
}  // namespace test
