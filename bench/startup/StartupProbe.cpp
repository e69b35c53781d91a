// Runs a program and measures its start: wall time from exec to its first-frame trace line, the
// CPU it says it had used by then, and at a set time its resident memory and the shared
// libraries it has mapped. The program writes its trace to the argument "@TRACE@" (a pipe).
//   tumbalo_startup_probe [--sample-at S] -- PROGRAM ARGS...
// Prints one line: first_frame_ms cpu_ms resident_kib libraries
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long ResidentKib(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

int Libraries(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(in, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash);
        const auto so = file.find(".so");
        if (so != std::string::npos && (so + 3 == file.size() || file[so + 3] == '.'))
            files.insert(file);
    }
    return static_cast<int>(files.size());
}

}  // namespace

int main(int argc, char** argv) {
    double sampleAt = 10.0;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--sample-at") == 0 && first + 1 < argc)
            sampleAt = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: tumbalo_startup_probe [--sample-at S] -- PROGRAM ARGS...\n");
        return 2;
    }
    int fds[2];
    if (pipe(fds) != 0) return 2;
    std::vector<std::string> args(argv + first, argv + argc);
    for (std::string& a : args)
        if (a == "@TRACE@") a = "/dev/fd/3";

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 3);
        if (fds[1] != 3) close(fds[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> v;
        for (std::string& a : args)
            v.push_back(a.data());
        v.push_back(nullptr);
        execvp(v[0], v.data());
        _exit(127);
    }
    close(fds[1]);

    double firstFrame = -1, cpu = -1;
    std::string text;
    pollfd p{fds[0], POLLIN, 0};
    while (firstFrame < 0 && Now() - start < sampleAt) {
        if (poll(&p, 1, 50) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        const auto at = text.find("\"first_frame\"");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            firstFrame = Now() - start;
            const auto c = text.find("\"cpu_seconds\":\"", at);
            if (c != std::string::npos) cpu = std::atof(text.c_str() + c + 15);
        }
    }
    // The rest of the trace is read and dropped, so the program never blocks on a full pipe.
    const int flags = fcntl(fds[0], F_GETFL);
    fcntl(fds[0], F_SETFL, flags | O_NONBLOCK);
    long rss = -1;
    int libraries = -1;
    while (Now() - start < sampleAt) {
        char buffer[4096];
        while (read(fds[0], buffer, sizeof buffer) > 0) {
        }
        usleep(20000);
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended before %.1f s\n", sampleAt);
            return 1;
        }
    }
    rss = ResidentKib(pid);
    libraries = Libraries(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (firstFrame < 0) {
        std::fprintf(stderr, "no first frame within %.1f s\n", sampleAt);
        return 1;
    }
    std::printf("%.1f %.1f %ld %d\n", firstFrame * 1e3, cpu * 1e3, rss, libraries);
    return 0;
}
