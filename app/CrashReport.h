#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

// A short report when the process dies of a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL,
// SIGBUS) or an unhandled exception: the build, the scene shown, the last trace lines and a
// backtrace, on stderr and in the report file when one is given; then the process dies of the
// signal (SIGABRT for an exception). It stays on this machine.
//
// The signal path only writes what was prepared beforehand (the open file, the build line, the
// scene name and the lines kept in a fixed ring), so it needs no allocation and no locks.
class CrashReport {
public:
    // Opens the report file now, when a handler could not, and installs the handlers. False,
    // with `error`, when the file cannot be created.
    static bool Install(const std::string& reportFile, std::string& error);
    // A normal end: the report file, still empty, is removed.
    static void Finish();

    // Follows the world's scene loads for the report, and arms the crash a test asks for.
    static void Watch(engine::World& world);
    static void NoteScene(std::string_view name);
    // Keeps the line among the last few (longer lines are cut).
    static void NoteTraceLine(std::string_view line);

    // Test only: with TUMBALO_TEST_CRASH set to "segv", "abort" or "exception" in the
    // environment, the first frame at or after half a second of game time crashes that way, so
    // that tests can see the report of the real executable. Nothing else reads this variable.
    static constexpr const char* kTestCrashVariable = "TUMBALO_TEST_CRASH";
};

}  // namespace app
