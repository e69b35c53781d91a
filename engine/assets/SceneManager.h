#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SceneReader.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/WorldLoader.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };
enum class ThreadPriority { Low, BelowNormal, Normal, High };

// Loads and unloads scenes by the names of the scene list (assets/scenes/index.json).
//
// A single-mode load asked "at once" replaces every loaded scene at the end of the frame in
// which it was asked (objects marked to survive stay); its objects are created before the next
// frame's Update. Asynchronous loads and unloads complete on a later frame, on the main thread,
// and their operation reports done from then on.
class SceneManager final : public WorldLoader {
public:
    // Bounds on what additive loads may pile up; past them a load is refused with a diagnostic
    // (an update adding a scene every frame would otherwise fill the memory).
    static constexpr int kMaxLoadedScenes = 16;
    static constexpr int kMaxCopiesOfAScene = 4;

    explicit SceneManager(World& world) : world(world) {}

    // Reads the scene list; problems become diagnostics. False when it could not be read.
    bool LoadSceneList(const std::string& assetPath = "scenes/index.json");
    const std::vector<SceneListEntry>& SceneList() const { return sceneList; }
    const SceneListEntry* FindInList(std::string_view name) const;

    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation LoadSceneAsync(std::string_view name,
                                  LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperation UnloadSceneAsync(std::string_view name);
    // Loads at once, outside the frame loop: the first scene of a run, and tests.
    Scene* LoadSceneImmediately(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene given as JSON text (tests and tools); `file` names it in diagnostics.
    Scene* LoadSceneFromText(std::string_view name, std::string_view json, std::string_view file,
                             LoadSceneMode mode = LoadSceneMode::Single);

    ThreadPriority BackgroundLoadingPriority() const { return priority; }
    void SetBackgroundLoadingPriority(ThreadPriority value) { priority = value; }

    // Told when a scene is loaded, before its file is read and its objects are created (so
    // whatever they do when created comes after), and just before one is unloaded.
    void AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    void AddSceneUnloadedListener(std::function<void(const Scene&)> listener);

    // Frame step 9: finish the loads and unloads that are due.
    void ProcessDue() override;
    bool HasPending() const override { return !pending.empty(); }

private:
    struct Pending {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        AsyncOperation operation;
        std::int64_t dueFrame = 0;
    };

    Scene* Load(std::string_view name, LoadSceneMode mode);
    // Makes the scene (after the others go, in single mode), lets `read` fill it, then tells
    // the listeners.
    Scene* LoadInto(std::string name, std::string file, LoadSceneMode mode,
                    const std::function<void(Scene&)>& read);
    bool Unload(std::string_view name);
    // Tells the listeners, then unloads.
    void Remove(Scene& scene);
    void ReplaceLoadedScenes();

    World& world;
    std::vector<SceneListEntry> sceneList;
    std::string sceneListPath = "scenes/index.json";
    std::vector<Pending> pending;
    ThreadPriority priority = ThreadPriority::Normal;
    std::vector<std::function<void(const Scene&)>> loadedListeners;
    std::vector<std::function<void(const Scene&)>> unloadedListeners;
};

}  // namespace engine
