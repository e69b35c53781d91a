#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
class World;
}

namespace app {

// The reviewer's record of a run: one JSON object per line, with the game time and frame of
// each scene load and unload, sound started and stopped, log line and screenshot written.
class Trace {
public:
    // Nothing is written when the file cannot be opened (and `ok` says so).
    Trace(const std::filesystem::path& file, engine::World& world);
    ~Trace();
    bool ok() const { return static_cast<bool>(out); }

    void Screenshot(const std::filesystem::path& file);
    void Write(const std::string& event, const std::string& key, const std::string& value,
               const std::string& key2 = "", const std::string& value2 = "");

private:
    engine::World& world;
    std::ofstream out;
    int logListener = 0;
};

}  // namespace app
