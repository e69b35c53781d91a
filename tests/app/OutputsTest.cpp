/*
 * Runs the executable with outputs that cannot be written, or have awkward names, and checks its
 * exit status and messages. The fixture's Run builds the shell command and leaves stdout and
 * stderr together in output, where the tests look for the message. A bad screenshot folder stops
 * the run with status 2, while a failing trace fails it only under --strict.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/support/TestFolder.h"

namespace test {
namespace {

class OutputsTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestFolder(); }

    // Runs the executable; its exit status, with stderr and stdout in `output`.
    int Run(const std::string& arguments) {
        // A test may call Run twice; without this the second search could match the first run's
        // message.
        output.clear();
        const std::string command =
            std::string(TUMBALO_EXECUTABLE) +
            " --headless --scene-list scenes/demo/index.json --scene Showcase " + arguments +
            " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        // No exit status is -1, so a failed start or a death by signal cannot pass for an expected
        // result.
        if (!pipe) return -1;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path dir;
    std::string output;
};

TEST_F(OutputsTest, AScreenshotFolderThatCannotBeWrittenIsRefusedAtStart) {
    // A folder cannot be made beneath a regular file, whatever the user's permissions, so this
    // holds for root too.
    std::ofstream(dir / "file") << "a file, not a folder";
    const std::string under = (dir / "file" / "shots").string();
    EXPECT_EQ(Run("--seconds 1 --screenshots " + under), 2);
    EXPECT_NE(output.find("cannot write screenshots into '" + under + "'"), std::string::npos)
        << output;
    EXPECT_EQ(Run("--seconds 1 --screenshots /dev/full"), 2);
    EXPECT_NE(output.find("cannot write screenshots into '/dev/full'"), std::string::npos)
        << output;
}

TEST_F(OutputsTest, ATraceThatStopsTakingLinesIsNamedAndStrictFails) {
    // /dev/full opens normally and fails on writing with "no space left", so the fault shows only
    // once lines are written.
    EXPECT_EQ(Run("--seconds 0.5 --trace /dev/full"), 0);
    EXPECT_NE(output.find("/dev/full: cannot write the trace; the rest is lost"), std::string::npos)
        << output;
    EXPECT_EQ(Run("--seconds 0.5 --trace /dev/full --strict"), 1);
}

// Folder names need not be UTF-8; the trace still takes the screenshot's line.
TEST_F(OutputsTest, AFolderNameThatIsNotUtf8StillGetsItsTraceLine) {
    // The byte 0xFF never occurs in UTF-8.
    const std::string shots = (dir / "shots\xff").string();
    const std::string trace = (dir / "trace.jsonl").string();
    ASSERT_EQ(Run("--seconds 0.1 --screenshots '" + shots + "' --trace " + trace), 0) << output;
    std::ifstream in(trace);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"event\":\"screenshot\""), std::string::npos) << text;
    // EF BF BD is U+FFFD, the replacement character, standing in the trace for the bad byte.
    EXPECT_NE(text.find("shots\xEF\xBF\xBD/shot-0000"), std::string::npos) << text;
}

}  // namespace
}  // namespace test
