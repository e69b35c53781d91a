#include "app/Trace.h"

#include <nlohmann/json.hpp>

#include "app/CrashReport.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/core/GameEventLog.h"

namespace app {

namespace {
const std::filesystem::path& WithFolder(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    return file;
}
}  // namespace

Trace::Trace(const std::filesystem::path& file, engine::World& world)
    : world(world), file(file.string()) {
    if (!file.empty()) {
        out.open(WithFolder(file));
        if (!out) return;
    }
    world.Scenes().AddSceneLoadedListener(
        Guarded([this](const engine::Scene& s) { Write("scene_loaded", "scene", s.Name()); }));
    world.Scenes().AddSceneUnloadedListener(
        Guarded([this](const engine::Scene& s) { Write("scene_unloaded", "scene", s.Name()); }));
    logListener = engine::Log::AddListener([this](const engine::LogEntry& e) {
        static const char* kLevels[] = {"debug", "warning", "error"};
        Write("log", "level", kLevels[static_cast<int>(e.level)], "text", e.text);
    });
    world.GetService<game::GameEventLog>().AddListener(
        Guarded([this](const game::GameEventEntry& e) {
            Write("game_event", "name", e.name, "value", e.value);
        }));
}

Trace::~Trace() {
    *alive = false;
    engine::Log::RemoveListener(logListener);
}

void Trace::Screenshot(const std::filesystem::path& file) {
    Write("screenshot", "file", file.string());
}

void Trace::UrlOpened(const std::string& url) {
    Write("url_opened", "url", url);
}

void Trace::Write(const std::string& event, const std::string& key, const std::string& value,
                  const std::string& key2, const std::string& value2) {
    nlohmann::ordered_json line;
    line["time"] = world.GetTime().time;
    line["frame"] = world.GetTime().frameCount;
    line["event"] = event;
    line[key] = value;
    if (!key2.empty()) line[key2] = value2;
    // Text from data or the system may not be valid UTF-8; a trace line never stops the run.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    CrashReport::NoteTraceLine(text);
    if (!out.is_open()) return;
    out << text << '\n';
    out.flush();
    if (!out && !failed) {
        // Opened at start, then refused (a full disk): said once, and the run goes on.
        failed = true;
        world.GetDiagnostics().Add({file, "", "", "", "cannot write the trace; the rest is lost"});
    }
}

}  // namespace app
