/*
 * Keeps a snapshot of each file the shown scene was built from and reloads that scene when a
 * snapshot no longer matches the disk. The asset store reports files as they are used, Follow
 * records them, and Poll compares them at intervals. Unloading a scene empties the map, so the
 * next one gathers its own set.
 */
#include "app/SceneWatcher.h"

#include <cstdio>
#include <vector>

#include "app/Trace.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace app {

SceneWatcher::SceneWatcher(engine::World& world, Trace& trace) : world(world), trace(trace) {
    world.Assets().SetFileUseListener([this](std::string_view assetPath) { Follow(assetPath); });
    // What a scene stands on is read while it is built, after the scene it replaces has gone.
    world.Scenes().AddSceneUnloadedListener([this, alive = alive](const engine::Scene&) {
        // The captured copy of the flag outlives the watcher, so it can be tested before any
        // member is touched.
        if (*alive) files.clear();
    });
}

SceneWatcher::~SceneWatcher() {
    *alive = false;
    world.Assets().SetFileUseListener(nullptr);
}

SceneWatcher::Seen SceneWatcher::Look(const std::filesystem::path& file) {
    Seen seen;
    seen.file = file;
    std::error_code error;
    seen.time = std::filesystem::last_write_time(file, error);
    // A missing file gives the same snapshot each time, so a deletion counts as one change, not
    // one per poll.
    if (error) return seen;
    seen.size = std::filesystem::file_size(file, error);
    seen.exists = !error;
    return seen;
}

void SceneWatcher::Follow(std::string_view assetPath) {
    // The first snapshot stays; taking a new one here could swallow a change that Poll has not yet
    // seen.
    if (files.contains(assetPath)) return;
    if (auto file = world.Assets().SourceFile(assetPath))
        files.emplace(std::string(assetPath), Look(*file));
}

double SceneWatcher::SecondsToNextPoll(double now) const {
    return nextPoll > now ? nextPoll - now : 0.0;
}

void SceneWatcher::Poll(double now) {
    if (now < nextPoll) return;
    // Counted from now, so a long sleep leads to one look, not several to catch up.
    nextPoll = now + kPollSeconds;
    const engine::Scene* shown = world.ActiveScene();
    if (!shown || shown->IsPersistent()) return;
    if (!shown->File().empty()) Follow(shown->File());

    std::vector<std::string> changed;
    for (auto& [assetPath, seen] : files) {
        Seen current = Look(seen.file);
        if (current == seen) continue;
        seen = std::move(current);
        changed.push_back(assetPath);
    }
    if (changed.empty()) return;
    for (const std::string& assetPath : changed)
        world.Assets().Forget(assetPath);
    std::fprintf(stderr, "tumbalo: %s changed; reloading %s\n", changed.front().c_str(),
                 shown->Name().c_str());
    trace.Write("scene_reloaded", "scene", shown->Name(), "file", changed.front());
    world.Scenes().LoadScene(shown->Name());
}

}  // namespace app
