#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

#include "app/CheckCommand.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every scene list is read as a list (the game's and the demos'), every other file as a scene or
// a template.
TEST(CheckCommandTest, PrintsOneLinePerProblemOfEveryFileUnderScenesAndTemplates) {
    TestWorld t{{FixturesDir() / "app/fixtures/broken"}};
    std::ostringstream out;
    const int problems = app::RunCheck(t.world, out);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  "scenes/index.json: scenes[2]: no scene file 'scenes/missing.json'",
                  "scenes/broken.json: malformed JSON at line 1, column 72: syntax error while "
                  "parsing object - unexpected end of input; expected '}'",
                  "scenes/demo/index.json: scenes[0]: no scene file 'scenes/demo/gone.json'",
                  "scenes/refs.json: /Holder: Test::NoSuchThing: unknown component type",
                  "scenes/refs.json: /Holder: Test::Holder.count: expected a whole number, got "
                  "the text \"many\"",
                  "scenes/refs.json: /Holder: Test::Holder.object: no object with id 'nobody' in "
                  "scenes/refs.json",
                  "templates/bad.json: /Bad: Test::Probe.colour: unknown field",
              }));
    EXPECT_EQ(problems, 7);
}

// The executable itself, as CI and a reviewer run it.
int RunTumbalo(const std::string& arguments, std::string& output) {
    const std::string command = std::string(TUMBALO_EXECUTABLE) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CheckCommandTest, TheCheckCommandExitsOneOnAnyProblemAndZeroOnCleanData) {
    std::string broken, clean;
    const auto fixtures = FixturesDir() / "app/fixtures";
    EXPECT_EQ(RunTumbalo("check --assets " + (fixtures / "broken").string(), broken), 1);
    EXPECT_EQ(RunTumbalo("check --assets " + (fixtures / "clean").string(), clean), 0);
    EXPECT_EQ(clean, "");
}

}  // namespace
}  // namespace test
