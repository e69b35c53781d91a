#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {
class World;
struct PointerEvent;
struct Vector2;
}  // namespace engine

namespace app {

// One key of a trace line and its value.
struct TraceField {
    std::string key;
    std::variant<std::string, double, bool> value;
};

// The reviewer's record of a run: one JSON object per line, each with the game time, the
// wall-clock seconds since the process started and the frame, then what happened: scene loads
// and unloads, pointer actions and what they hit, label texts as they change on screen, sounds
// started and stopped, data diagnostics, log lines, game events, screenshots, addresses opened
// and scene reloads. README.md lists every line.
class Trace {
public:
    using Clock = std::chrono::steady_clock;

    // Nothing is written when the file cannot be opened (and `ok` says so). Without a file the
    // lines only go to the crash report's last lines. `start` is where the wall-clock seconds
    // count from.
    Trace(const std::filesystem::path& file, engine::World& world, Clock::time_point start);
    ~Trace();
    bool ok() const { return static_cast<bool>(out); }

    // A listener that writes through this trace while it lives and does nothing after, for
    // sources that outlive the run (the world tells of its last unloads when it goes).
    template <class F>
    auto Guarded(F write) {
        return [alive = alive, write](const auto&... args) {
            if (*alive) write(args...);
        };
    }

    void Screenshot(const std::filesystem::path& file);
    // An address handed to the platform to open outside the program.
    void UrlOpened(const std::string& url);
    void Write(const std::string& event, const std::vector<TraceField>& fields);
    void Write(const std::string& event, const std::string& key, const std::string& value,
               const std::string& key2 = "", const std::string& value2 = "");

private:
    struct Press {
        double x = 0, y = 0, at = 0;
        bool held = false;
    };

    void Pointer(const engine::PointerEvent& event);
    // The path of the top-most object under a screen point: a UI element that catches the
    // pointer, else a collider; empty when there is none.
    std::string HitAt(engine::Vector2 screen) const;
    // After the frame's draw list is built: the labels whose shown text changed.
    void Texts();

    engine::World& world;
    Clock::time_point start;
    std::string file;
    std::ofstream out;
    bool failed = false;
    int logListener = 0;
    int renderHook = 0;
    Press press;
    // The text last written for each label's object, by object id.
    std::unordered_map<std::uint64_t, std::string> shownTexts;
    bool textsSeen = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace app
