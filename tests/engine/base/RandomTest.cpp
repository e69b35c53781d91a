/*
 * Checks that a random integer range leaves out its upper end, reaches all its values and repeats
 * for a seed.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace test {
namespace {

TEST(RandomTest, RangeIsHalfOpenCoversEveryValueAndRepeatsForASeed) {
    engine::Random::SetSeed(42);
    std::set<int> seen;
    std::vector<int> first;
    // With four possible values, 400 draws make a missing one extremely unlikely.
    for (int i = 0; i < 400; ++i) {
        const int v = engine::Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        first.push_back(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    engine::Random::SetSeed(42);
    for (int v : first)
        ASSERT_EQ(engine::Random::Range(3, 7), v);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

}  // namespace
}  // namespace test
