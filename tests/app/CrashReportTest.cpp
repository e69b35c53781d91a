/*
 * Runs the real executable as a child process and checks what a crash leaves behind: the signal it
 * dies of, the report file, the same text on stderr and the tail of its trace. One parameterised
 * test goes through the ways to crash, and a second test checks that a normal run writes no
 * report. Each test waits for the child before it reads its files, since they are complete only
 * then.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "tests/app/Spawn.h"

namespace test {
namespace {

// A newline at the end of the text adds no empty last line, so the size is the number of lines
// written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct CrashCase {
    const char* how;  // the test-only crash asked for
    int signal;       // what the process dies of
    const char* cause;
};

void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.how;
}

class CrashReportTest : public ::testing::TestWithParam<CrashCase> {};

// The real executable, made to crash half a second into a scene: it dies of the signal, and the
// same short report is on stderr and in the report file.
TEST_P(CrashReportTest, TheProcessDiesAndReportsTheCauseBuildSceneLastTraceLinesAndStack) {
    const CrashCase& c = GetParam();
    const auto folder = TestFolder();
    const pid_t child =
        SpawnTumbalo({"--headless", "--scene-list", "scenes/demo/index.json", "--scene", "Showcase",
                      "--seconds", "3", "--trace", (folder / "trace.jsonl").string(),
                      "--crash-report", (folder / "crash.txt").string()},
                     {std::string("TUMBALO_TEST_CRASH=") + c.how}, folder / "stderr.txt");
    // Stops here when the spawn failed: waiting on -1 would mean waiting for any child.
    ASSERT_GT(child, 0);
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), c.signal);

    const std::string report = ReadFile(folder / "crash.txt");
    const std::vector<std::string> lines = Lines(report);
    // Guards the fixed indexes below; without it a short report would be read past its end.
    ASSERT_GT(lines.size(), 6u) << report;
    EXPECT_EQ(lines[0], std::string("tumbalo crashed: ") + c.cause);
    EXPECT_TRUE(lines[1].starts_with("build: tumbalo ")) << lines[1];
    EXPECT_NE(lines[1].find(", build id "), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "scene: Showcase");
    EXPECT_EQ(lines[3], "last trace lines, oldest first:");

    // The last lines of the trace, as the trace file has them, the newest last.
    const std::vector<std::string> trace = Lines(ReadFile(folder / "trace.jsonl"));
    ASSERT_FALSE(trace.empty());
    std::vector<std::string> kept;
    // Trace lines begin at index 4, each indented by two spaces, and the first line without the
    // indent ends them. With three of them, at 4 to 6, the loop leaves at on 7, where the
    // backtrace heading must be.
    std::size_t at = 4;
    for (; at < lines.size() && lines[at].starts_with("  "); ++at)
        kept.push_back(lines[at].substr(2));
    // The report keeps at most 20 lines. From a trace of 50 it must hold the last 20, indexes 30
    // to 49; from a trace of 12, all of them.
    const std::size_t n = std::min<std::size_t>(trace.size(), 20);
    EXPECT_EQ(kept, std::vector<std::string>(trace.end() - static_cast<long>(n), trace.end()));

    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at], "backtrace:");
    // A frame given as symbol and offset shows that the stack was followed up to main and that
    // names were resolved.
    EXPECT_NE(report.find("(main+0x"), std::string::npos) << report;

    // Searched for rather than compared, as the run may write other things to stderr too.
    EXPECT_NE(ReadFile(folder / "stderr.txt").find(report), std::string::npos);
}

// An unhandled exception ends in std::terminate, which aborts, so that case shares SIGABRT with
// the plain abort and only the cause tells them apart. The lambda turns how into the test's name,
// so the values must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashReportTest,
    ::testing::Values(CrashCase{"segv", SIGSEGV, "SIGSEGV (invalid memory access)"},
                      CrashCase{"abort", SIGABRT, "SIGABRT (aborted)"},
                      CrashCase{"exception", SIGABRT,
                                "unhandled exception std::runtime_error: a crash asked for by "
                                "TUMBALO_TEST_CRASH"}),
    [](const auto& info) { return std::string(info.param.how); });

TEST(CrashReportTest, ARunThatEndsWellLeavesNoReportFile) {
    const auto folder = TestFolder();
    const pid_t child =
        SpawnTumbalo({"--headless", "--scene-list", "scenes/demo/index.json", "--scene", "Showcase",
                      "--seconds", "0.5", "--crash-report", (folder / "crash.txt").string()},
                     {}, folder / "stderr.txt");
    ASSERT_GT(child, 0);
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "crash.txt"));
}

}  // namespace
}  // namespace test
