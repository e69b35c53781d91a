/*
 * Sends each line, while logging is enabled, to stderr, then to the listeners, then to the capture
 * buffer. The switches, listeners and captured lines live in one LogState that the static methods
 * share.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool echo = false;
    bool capturing = false;
    std::vector<LogEntry> captured;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextListenerId = 1;
};

// Built on first use, so logging during static initialisation also finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled) return;
    LogEntry entry{level, std::string(text)};
    if (s.echo) std::fprintf(stderr, "%s%s\n", Prefix(level), entry.text.c_str());
    // Copy so that a listener may add or remove listeners while being told.
    const auto listeners = s.listeners;
    // Since this walks the copy, a listener removed by an earlier one still gets this line.
    for (const auto& [id, listener] : listeners)
        listener(entry);
    // Last, because the move empties the entry. A line that a listener writes meanwhile is
    // captured before this one.
    if (s.capturing) s.captured.push_back(std::move(entry));
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}

void Log::StartCapture() {
    State().capturing = true;
    State().captured.clear();
}

// The captured lines stay readable until the next StartCapture or Reset.
void Log::StopCapture() {
    State().capturing = false;
}
const std::vector<LogEntry>& Log::Captured() {
    return State().captured;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    s.listeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

void Log::Reset() {
    // Also drops the captured lines and restarts the ids at 1, so ids from before must not be used
    // afterwards.
    State() = LogState{};
}

}  // namespace engine
