/*
 * Writes a short report when the process dies of a fatal signal or an uncaught exception, then
 * lets it die. While the game runs, NoteScene and NoteTraceLine copy text into fixed buffers;
 * OnFatalSignal and OnTerminate both hand a cause to EmitReport, which sends those buffers and a
 * backtrace to stderr and the open report file. Install does beforehand what a handler could not:
 * it opens the file, looks up the build id and warms up backtrace. Both handlers share the
 * reporting flag, so one report is started per process.
 */
#include "app/CrashReport.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#ifndef TUMBALO_VERSION
#define TUMBALO_VERSION "unknown"
#endif

namespace app {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// What the report is made of, prepared before anything can go wrong.
constexpr int kLines = 20;
constexpr std::size_t kLineBytes = 512;
char traceLines[kLines][kLineBytes];
// Counts every line noted so far, not the lines held. Counting from 0, line n sits in slot n %
// kLines, so the 21st line overwrites the first.
std::atomic<unsigned> traceCount{0};
char sceneName[128] = "(none loaded yet)";
char buildLine[192] = "build: tumbalo " TUMBALO_VERSION "\n";
int reportFd = -1;
std::string reportPath;
std::atomic<bool> reporting{false};
// Where the handler runs when the stack itself has overflowed.
alignas(16) char handlerStack[64 * 1024];

void CopyText(char* to, std::size_t capacity, std::string_view text) {
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(to, text.data(), n);
    to[n] = '\0';
}

// ---- The signal-safe path: write(2), backtrace_symbols_fd and prepared buffers only ---------

void WriteAll(int fd, const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    // write may take part of the text, so the loop goes on from where it stopped. An interrupted
    // call is retried; another error gives up on this descriptor, and after a failed stderr Emit
    // still tries the file.
    while (n > 0) {
        const ssize_t written = ::write(fd, text, n);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        text += written;
        n -= static_cast<std::size_t>(written);
    }
}

void Emit(const char* text) {
    WriteAll(STDERR_FILENO, text);
    if (reportFd >= 0) WriteAll(reportFd, text);
}

void EmitReport(const char* cause) {
    WriteAll(STDERR_FILENO, "\n");  // after whatever line stderr was in
    Emit("tumbalo crashed: ");
    Emit(cause);
    Emit("\n");
    Emit(buildLine);
    Emit("scene: ");
    Emit(sceneName);
    Emit("\nlast trace lines, oldest first:\n");
    const unsigned count = traceCount.load(std::memory_order_acquire);
    if (count == 0) Emit("  (none)\n");
    // With 25 lines noted, i runs from 5 to 24 and reads slots 5 to 19, then 0 to 4, which is
    // oldest first.
    for (unsigned i = count > kLines ? count - kLines : 0; i < count; ++i) {
        Emit("  ");
        Emit(traceLines[i % kLines]);
        Emit("\n");
    }
    Emit("backtrace:\n");
    void* frames[64];
    const int depth = backtrace(frames, 64);
    // Writes straight to the descriptor; backtrace_symbols would allocate its result, which a
    // signal handler must not do.
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    if (reportFd >= 0) backtrace_symbols_fd(frames, depth, reportFd);
}

const char* SignalCause(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGABRT:
            return "SIGABRT (aborted)";
        case SIGFPE:
            return "SIGFPE (arithmetic error)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        default:
            return "a fatal signal";
    }
}

void OnFatalSignal(int signal) {
    if (!reporting.exchange(true)) EmitReport(SignalCause(signal));
    // The handler was reset on entry: the signal, raised again or met again when the faulting
    // instruction runs again, ends the process as it would have without us.
    ::raise(signal);
}

// ---- Unhandled exceptions: an ordinary context, which may format ----------------------------

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? text.get() : name;
}

// Rethrows the exception in flight to learn its type and message. The flag is taken before the
// abort, and SIGABRT is back at its default by then, so the abort ends the process without a
// second report.
[[noreturn]] void OnTerminate() {
    std::string cause = "std::terminate without an exception";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            cause = "unhandled exception " + Demangled(typeid(e).name()) + ": " + e.what();
        } catch (...) {
            cause = "unhandled exception that is not a std::exception";
        }
    }
    if (!reporting.exchange(true)) EmitReport(cause.c_str());
    ::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// The GNU build id of the executable, which names this very build for its symbols.
std::string BuildId() {
    std::string id;
    // The lambda is passed as a plain function pointer and can capture nothing, so id travels
    // through the last argument. Returning nonzero ends the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            auto& result = *static_cast<std::string*>(out);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type != PT_NOTE) continue;
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
                const char* end = at + header.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof(ElfW(Nhdr));
                    // Name and contents are padded to multiples of 4: the 4 bytes of "GNU" with
                    // its terminator stay 4, while 5 would take 8.
                    const char* desc = name + ((note->n_namesz + 3) & ~3u);
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        static const char kHex[] = "0123456789abcdef";
                        for (unsigned b = 0; b < note->n_descsz; ++b) {
                            // Unsigned, so that a byte such as 0xab gives the digits 10 and 11,
                            // "ab"; a negative char would index outside kHex.
                            const auto byte = static_cast<unsigned char>(desc[b]);
                            result += kHex[byte >> 4];
                            result += kHex[byte & 15];
                        }
                        return 1;
                    }
                    at = desc + ((note->n_descsz + 3) & ~3u);
                }
            }
            return 1;  // the first entry is the executable itself
        },
        &id);
    return id;
}

// ---- The crash a test asks for ---------------------------------------------------------------

// Read at run time, so the compiler cannot see the null address and drop or change the write.
volatile std::uintptr_t nowhere = 0;

// The sanitizers are off here so that the write raises the real signal and does not end in a
// sanitizer's own report.
[[gnu::noinline]] __attribute__((no_sanitize("address", "undefined"))) void WriteThroughNull() {
    *reinterpret_cast<volatile int*>(nowhere) = 1;
}

void Crash(const std::string& how) {
    if (how == "segv") WriteThroughNull();
    if (how == "abort") std::abort();
    throw std::runtime_error("a crash asked for by " +
                             std::string(CrashReport::kTestCrashVariable));
}

}  // namespace

bool CrashReport::Install(const std::string& reportFile, std::string& error) {
    if (!reportFile.empty()) {
        std::error_code ignored;
        const std::filesystem::path file(reportFile);
        if (file.has_parent_path())
            std::filesystem::create_directories(file.parent_path(), ignored);
        // Truncates the report of an earlier run, and closes the descriptor in programs the game
        // starts.
        reportFd = ::open(reportFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (reportFd < 0) {
            error = "cannot write the crash report '" + reportFile + "': " + std::strerror(errno);
            return false;
        }
        reportPath = reportFile;
    }
    if (const std::string id = BuildId(); !id.empty())
        std::snprintf(buildLine, sizeof buildLine, "build: tumbalo %s, build id %s\n",
                      TUMBALO_VERSION, id.c_str());

    // backtrace() loads its unwinder on first use, which allocates: do it now, not in a handler.
    void* warmUp[2];
    backtrace(warmUp, 2);

    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    // SA_ONSTACK moves the handler to handlerStack, since an overflowed stack has no room for it.
    // SA_RESETHAND restores the default action on entry, which the raise in OnFatalSignal relies
    // on to end the process.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
    return true;
}

void CrashReport::Finish() {
    if (reportFd < 0) return;
    struct stat info {};
    const bool empty = ::fstat(reportFd, &info) == 0 && info.st_size == 0;
    ::close(reportFd);
    // Makes a second call do nothing and keeps Emit off the closed descriptor.
    reportFd = -1;
    if (empty) ::unlink(reportPath.c_str());
}

void CrashReport::Watch(engine::World& world) {
    world.Scenes().AddSceneLoadedListener([&world](const engine::Scene& loaded) {
        // The scene just loaded need not be the active one; the report names the one shown, or the
        // loaded one while none is active.
        const engine::Scene* shown = world.ActiveScene();
        NoteScene(shown ? shown->Name() : loaded.Name());
    });
    const char* how = std::getenv(kTestCrashVariable);
    if (!how || !*how) return;
    const std::string asked = how;
    if (asked != "segv" && asked != "abort" && asked != "exception") {
        std::fprintf(stderr, "tumbalo: %s takes segv, abort or exception; ignored\n",
                     kTestCrashVariable);
        return;
    }
    world.AddPhaseHook(engine::FramePhase::Input, [&world, asked] {
        if (world.GetTime().time >= 0.5) Crash(asked);
    });
}

void CrashReport::NoteScene(std::string_view name) {
    CopyText(sceneName, sizeof sceneName, name);
}

void CrashReport::NoteTraceLine(std::string_view line) {
    // Expects one writer at a time: the load and the store are separate steps, and two threads at
    // once would take the same slot.
    const unsigned slot = traceCount.load(std::memory_order_relaxed);
    CopyText(traceLines[slot % kLines], kLineBytes, line);
    // Stored after the copy, so a new line counts once its text is in place.
    traceCount.store(slot + 1, std::memory_order_release);
}

}  // namespace app
