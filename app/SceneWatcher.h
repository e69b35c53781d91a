#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

class Trace;

// --watch: follows the files the scene shown stands on (its scene file, the templates it
// instantiates, the data assets it reads) and, when one of them changes, loads the scene again
// from the changed files. The object "Game" survives the reload as it survives any scene
// change, so the language and what else it holds stay as they were.
class SceneWatcher {
public:
    static constexpr double kPollSeconds = 0.25;

    SceneWatcher(engine::World& world, Trace& trace);
    ~SceneWatcher();
    SceneWatcher(const SceneWatcher&) = delete;
    SceneWatcher& operator=(const SceneWatcher&) = delete;

    // Looks at the files' modification times when a look is due (`now` in real seconds); on a
    // change, the reload happens at the end of the next frame.
    void Poll(double now);
    // Real seconds until the next look, for a loop that sleeps while nothing moves.
    double SecondsToNextPoll(double now) const;

private:
    struct Seen {
        std::filesystem::path file;
        bool exists = false;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Seen&) const = default;
    };
    static Seen Look(const std::filesystem::path& file);
    void Follow(std::string_view assetPath);

    engine::World& world;
    Trace& trace;
    std::map<std::string, Seen, std::less<>> files;  // by asset path
    double nextPoll = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace app
