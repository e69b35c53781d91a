/*
 * Feeds faulty input scripts to app::ReadInputScript and checks that it returns a false result and
 * an error that starts with the file's path and names the place.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "tests/support/TestFolder.h"

namespace test {
namespace {

struct BadScript {
    const char* name;
    const char* text;
    const char* error;  // after "<file>: "
};

void PrintTo(const BadScript& s, std::ostream* out) {
    *out << s.name;
}

class InputScriptRefuses : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptRefuses, NamingTheFileAndThePlace) {
    const auto file = TestFolder() / "input.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(file) << GetParam().text;
    std::string error;
    EXPECT_FALSE(app::ReadInputScript(file, 1080, error));
    EXPECT_EQ(error, file.string() + ": " + GetParam().error);
}

// 1e400 is above the largest double, about 1.8e308, and starts at column 11 of its line. The
// truncated text has 12 characters, so the error is at column 13, just past the end. 1e300 does
// fit in a double, so it gets through as a number and is refused as a position.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InputScriptRefuses,
    ::testing::Values(
        BadScript{"TimeBeyondADouble", "{ \"actions\": [\n  { \"at\": 1e400, \"tap\": [1, 2] } ] }",
                  "a number out of range at line 2, column 11: 1e400 does not fit in a double"},
        BadScript{"Truncated", "[ { \"at\": 1,",
                  "malformed JSON at line 1, column 13: syntax error while parsing object key - "
                  "unexpected end of input; expected string literal"},
        BadScript{"PositionFarOffScreen", "[ { \"at\": 1, \"tap\": [1e300, 2] } ]",
                  "actions[0]: \"tap\" takes [x, y]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
