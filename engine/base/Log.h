#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Debug;
    std::string text;
};

// The debug log. One switch (`SetEnabled`) silences every level for the rest of the run, as the
// game's logger component asks; echoing to stderr and capturing for tests are independent.
class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetEnabled(bool enabled);
    // Print lines to stderr as they are written (the application's --log flag).
    static void SetEcho(bool echo);

    // Capture: every line written while capturing is kept until taken.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogEntry>& Captured();

    // Listeners see every line that is written (the trace uses one). Returns an id for removal.
    using Listener = std::function<void(const LogEntry&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Back to a fresh run: enabled, no echo, no capture, no listeners.
    static void Reset();
};

}  // namespace engine
