/*
 * Tests the asset check from inside and from outside. Inside, RunCheck reads a fixture folder
 * through a test world and its printed lines are compared word for word and in order, so rewording
 * a message means changing the text here too. Outside, the built executable is started through a
 * shell and judged by its exit code. The parameterised cases do both for each folder: one exact
 * line from the check, then a strict headless run that has to exit with 1.
 */
#include <cstdio>
#include <sstream>

#include <gtest/gtest.h>

#include "app/CheckCommand.h"
#include "tests/support/TestWorld.h"

namespace test {
namespace {

// A newline at the end adds no empty entry: "a\nb\n" gives two lines, and empty text gives none.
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
    // A problem does not end the check: refs.json alone gives three lines, and the files after the
    // malformed broken.json are still read.
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  "scenes/index.json: scenes[2]: no scene file 'scenes/missing.json'",
                  "scenes/broken.json: malformed JSON at line 1, column 72: syntax error while "
                  "parsing object - unexpected end of input; expected '}'",
                  "scenes/refs.json: /Holder: Test::NoSuchThing: unknown component type",
                  "scenes/refs.json: /Holder: Test::Holder.count: expected a whole number, got "
                  "the text \"many\"",
                  "scenes/refs.json: /Holder: Test::Holder.object: no object with id 'nobody' in "
                  "scenes/refs.json",
                  "templates/bad.json: /Bad: Test::Probe.colour: unknown field",
                  "scenes/demo/index.json: scenes[0]: no scene file 'scenes/demo/gone.json'",
              }));
    // The return value is the number of problems, which here equals the number of lines.
    EXPECT_EQ(problems, 7);
}

// The executable itself, as CI and a reviewer run it.
int RunTumbalo(const std::string& arguments, std::string& output) {
    // Standard error is thrown away, so the output holds standard output alone. The arguments
    // reach the shell unquoted, so a fixture path must not contain spaces.
    const std::string command = std::string(TUMBALO_EXECUTABLE) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    // A read takes at most 511 characters; a longer line arrives in pieces, and appending them
    // joins it again.
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // pclose returns a wait status, from which the exit code has to be extracted. A run ended by a
    // signal gives -1, which matches none of the codes expected here.
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CheckCommandTest, TheCheckCommandExitsOneOnAnyProblemAndZeroOnCleanData) {
    std::string broken, clean;
    const auto fixtures = FixturesDir() / "app/fixtures";
    // The code is 1 however many problems there are; this is the folder with seven.
    EXPECT_EQ(RunTumbalo("check --assets " + (fixtures / "broken").string(), broken), 1);
    EXPECT_EQ(RunTumbalo("check --assets " + (fixtures / "clean").string(), clean), 0);
    // Clean data has to leave standard output empty, with no summary line.
    EXPECT_EQ(clean, "");
}

// What the check once let through, each in an assets folder of its own: one line from the check,
// and a strict run that does not end well.
struct CheckCase {
    // Serves as the test's name too, so it has to keep to letters, digits and underscores, as
    // GoogleTest requires.
    const char* folder;
    const char* line;
    const char* play = "";  // more for the strict run: a tap that makes the problem show
};

// GoogleTest finds this by its name and signature and prints the folder when a case fails, instead
// of the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.folder;
}

class CheckFinds : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFinds, OneLineAndAStrictRunFails) {
    const auto folder = FixturesDir() / "app/fixtures/check" / GetParam().folder;
    TestWorld t{{folder}};
    std::ostringstream out;
    app::RunCheck(t.world, out);
    // Comparing with a one-element list also catches any extra line, so each folder must hold
    // exactly one problem.
    EXPECT_EQ(Lines(out.str()), std::vector<std::string>{GetParam().line});
    std::string ignored;
    // Half a second is enough for problems that show at the start; a case that needs input adds it
    // through play, which is otherwise empty.
    EXPECT_EQ(RunTumbalo("--headless --seconds 0.5 --strict --assets " + folder.string() + " " +
                             GetParam().play,
                         ignored),
              1);
}

// UnknownSceneInBinding is the one case with extra arguments: its bad scene name sits in a
// button's onClick, so the strict run needs a tap to come across it.
INSTANTIATE_TEST_SUITE_P(
    Folders, CheckFinds,
    ::testing::Values(
        CheckCase{"EmptySceneList",
                  "scenes/index.json: the scene list is empty: a run has no scene to start"},
        CheckCase{"UnknownSceneInBinding",
                  "scenes/a.json: /Canvas/Go: engine::Button.onClick[0].args[0]: no scene "
                  "'Nowhere' in the scene list",
                  "--input " TUMBALO_TESTS_DIR
                  "/app/fixtures/check/UnknownSceneInBinding/tap.json"},
        CheckCase{"TwoCameras",
                  "scenes/a.json: /Main Camera: engine::Camera: a second one on one object makes "
                  "no sense; this one is left out"},
        CheckCase{"NegativeCount",
                  "scenes/a.json: /Sparks: engine::ParticleSystem.burstCount: expected a whole "
                  "number from 0 up, got the number -5"},
        CheckCase{"FirstSceneMissing",
                  "scenes/index.json: scenes[0]: no scene file 'scenes/missing.json'"},
        CheckCase{"InstanceChildrenMalformed",
                  "scenes/a.json: /T: \"children\": expected a list, got an object"}),
    [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace test
