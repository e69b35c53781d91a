/*
 * Checks a JSON parser that reports trouble by its return value and a message. A table of texts
 * runs through one parameterised test that compares each message whole, and a separate test
 * compares a parsed value. Much of the table is about the nesting limit, which must count brackets
 * only outside strings and comments.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"

namespace test {
namespace {

// The name doubles as the test's name, so it may hold only letters, digits and underscores.
struct Text {
    const char* name;
    std::string json;
    const char* problem;  // empty: it parses
};

// GoogleTest finds this by its argument's type and prints the short name in place of the struct,
// whose text can be 100000 characters long.
void PrintTo(const Text& text, std::ostream* out) {
    *out << text.name;
}

class JsonTextTest : public ::testing::TestWithParam<Text> {};

// Closing brackets in strings and comments are there to fool a simple count: one array plus 512
// more is 513 levels, yet subtracting the 300 brackets in the string would bring it under the
// limit. The messages spell out 512, so they must change together with kMaxJsonDepth.
const Text kTexts[] = {
    {"CommentsAreAllowed", "// a note\n[1, /* two */ 2]", ""},
    {"DeepButNotTooDeep",
     std::string(engine::kMaxJsonDepth, '[') + std::string(engine::kMaxJsonDepth, ']'), ""},
    // Brackets in strings are not nesting, however deep they would be.
    {"BracketsInStrings", "{ \"a\": \"" + std::string(engine::kMaxJsonDepth + 1, '[') + "\\\"{\" }",
     ""},
    {"TooDeepAfterAStringWithBrackets",
     "[\"\\\"" + std::string(300, ']') + "\"," + std::string(engine::kMaxJsonDepth, '[') +
         std::string(engine::kMaxJsonDepth, ']') + "]",
     "malformed JSON: nested more than 512 levels deep"},
    {"BracketsAndQuotesInComments", "// \"[[[ a note\n/* ]]]] \" */ {\"a\": [1, /* [ */ 2] // ]\n}",
     ""},
    {"TooDeepUnderACommentThatClosesBrackets",
     "/* " + std::string(300, ']') + " */" + std::string(engine::kMaxJsonDepth + 1, '[') +
         std::string(engine::kMaxJsonDepth + 1, ']'),
     "malformed JSON: nested more than 512 levels deep"},
    {"TooDeepBehindAComment",
     "// ]]]]\n" + std::string(engine::kMaxJsonDepth + 1, '[') +
         std::string(engine::kMaxJsonDepth + 1, ']'),
     "malformed JSON: nested more than 512 levels deep"},
    {"Truncated", "{ \"a\": [1,\n 2",
     "malformed JSON at line 2, column 3: syntax error while "
     "parsing array - unexpected end of input; expected ']'"},
    {"BeyondADouble", "[0,\n  1e400]",
     "a number out of range at line 2, column 3: 1e400 does not fit in a double"},
    {"BeyondADoubleNegative", "{ \"x\": -1e309 }",
     "a number out of range at line 1, column 8: -1e309 does not fit in a double"},
    {"FourHundredDigits", "[" + std::string(400, '7') + "]",
     "a number out of range at line 1, column 2: 777777777777777777777777... (400 characters) "
     "does not fit in a double"},
    {"TooDeep",
     std::string(engine::kMaxJsonDepth + 1, '[') + std::string(engine::kMaxJsonDepth + 1, ']'),
     "malformed JSON: nested more than 512 levels deep"},
    {"TooDeepAndMalformed", std::string(100000, '['),
     "malformed JSON: nested more than 512 levels deep"},
};

TEST_P(JsonTextTest, ParsesOrNamesTheProblemWithoutThrowing) {
    nlohmann::json out;
    std::string problem;
    // The problem starts out empty and must stay so on success, which lets the last check tie the
    // result to the message.
    const bool parsed = engine::ParseJsonText(GetParam().json, out, problem);
    EXPECT_EQ(problem, GetParam().problem);
    EXPECT_EQ(parsed, problem.empty());
}

// What is read is the whole value, strings and all.
TEST(JsonText, ReadsTheValueTheTextHolds) {
    const std::string text = R"({ "a": [1, {"b": "x]\"}"}], "c": null, "d": -2.5 })";
    nlohmann::json out;
    std::string problem;
    ASSERT_TRUE(engine::ParseJsonText(text, out, problem)) << problem;
    // The text has no comments, so the library's own default parse can serve as the reference.
    EXPECT_EQ(out, nlohmann::json::parse(text));
    EXPECT_EQ(out["a"][1]["b"], "x]\"}");
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
