/*
 * Checks that app::ParseCommandLine refuses numbers outside an option's range and keeps accepted
 * ones exactly. The refusals are a table of argument lists with the error each must give, run
 * through one parameterised test; a plain test covers accepted values. Both judge by the result's
 * error text, which is empty when the arguments were taken.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace test {
namespace {

struct Refused {
    std::vector<std::string> arguments;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refused.
void PrintTo(const Refused& r, std::ostream* out) {
    for (const auto& a : r.arguments)
        *out << a << ' ';
}

class CommandLineRefuses : public ::testing::TestWithParam<Refused> {};

// Numbers that would be taken silently (and then cast out of range) are refused with the usage.
TEST_P(CommandLineRefuses, ValuesOutsideTheirRange) {
    EXPECT_EQ(app::ParseCommandLine(GetParam().arguments).error, GetParam().error);
}

// The upper bound is 2^64 - 1; the table's 18446744073709551616 is one past it.
constexpr const char* kSeed = "--seed needs a whole number from 0 to 18446744073709551615";
constexpr const char* kSeconds = "--seconds needs a number of seconds from 0 to 31536000";

INSTANTIATE_TEST_SUITE_P(
    Numbers, CommandLineRefuses,
    ::testing::Values(
        Refused{{"--seed", "1.5"}, kSeed}, Refused{{"--seed", "1e30"}, kSeed},
        Refused{{"--seed", "-1"}, kSeed}, Refused{{"--seed", "18446744073709551616"}, kSeed},
        Refused{{"--seconds", "inf"}, kSeconds}, Refused{{"--seconds", "nan"}, kSeconds},
        Refused{{"--seconds", "1e40"}, kSeconds}, Refused{{"--seconds", "-2"}, kSeconds},
        Refused{{"--every", "nan"}, "--every needs a number of seconds"},
        Refused{{"--window", "1280.5x720"}, "--window takes WIDTHxHEIGHT, e.g. 1280x720"}));

TEST(CommandLineTest, WholeAndFiniteNumbersAreTakenAsWritten) {
    const auto parsed = app::ParseCommandLine(
        {"--seed", "18446744073709551615", "--seconds", "2.5", "--window", "800x600"});
    ASSERT_EQ(parsed.error, "");
    // A double would round this value up to 2^64, so the check also catches a seed parsed through
    // floating point.
    EXPECT_EQ(parsed.options.seed, 18446744073709551615ull);
    EXPECT_EQ(parsed.options.seconds, 2.5);
    EXPECT_EQ(parsed.options.windowWidth, 800);
    EXPECT_EQ(parsed.options.windowHeight, 600);
}

}  // namespace
}  // namespace test
