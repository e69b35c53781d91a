#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace app {

// The reviewer's record of a run: one JSON object per line, with the game time and frame of
// each scene load and unload, sound started and stopped, log line, screenshot written and
// address opened.
class Trace {
public:
    // Nothing is written when the file cannot be opened (and `ok` says so). Without a file the
    // lines only go to the crash report's last lines.
    Trace(const std::filesystem::path& file, engine::World& world);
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
    void Write(const std::string& event, const std::string& key, const std::string& value,
               const std::string& key2 = "", const std::string& value2 = "");

private:
    engine::World& world;
    std::string file;
    std::ofstream out;
    bool failed = false;
    int logListener = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace app
