/*
 * Queues scene loads and unloads by frame and carries them out in ProcessDue; the immediate calls
 * skip the queue. Loads by name look the scene up in the list and check its file, then share
 * LoadInto with loads from text. LoadInto applies the limits, removes the old scenes in single
 * mode, creates the new one, tells the listeners and then has it filled. Removal goes through
 * Remove, which tells the unload listeners while the scene still exists.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneReader.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

SceneManager& World::Scenes() {
    // Made on first use. The cast below relies on a SceneManager being what `scenes` holds.
    if (!scenes) scenes = std::make_unique<SceneManager>(*this);
    return static_cast<SceneManager&>(*scenes);
}

bool SceneManager::LoadSceneList(const std::string& assetPath) {
    auto list = SceneReader::ReadSceneList(world, assetPath, world.GetDiagnostics());
    if (!list) return false;
    // Reached on success alone, so a failed read leaves the former list and its path in use.
    sceneList = std::move(*list);
    sceneListPath = assetPath;
    return true;
}

const SceneListEntry* SceneManager::FindInList(std::string_view name) const {
    // When a name is listed twice, the first entry is the one found.
    for (const auto& e : sceneList)
        if (e.name == name) return &e;
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Due in the current frame, where the asynchronous calls add one: asked in frame 10, this is
    // due in 10 and those in 11.
    pending.push_back({false, std::string(name), mode, {}, world.GetTime().frameCount});
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperation op = AsyncOperation::Create();
    pending.push_back({false, std::string(name), mode, op, world.GetTime().frameCount + 1});
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    AsyncOperation op = AsyncOperation::Create();
    pending.push_back(
        {true, std::string(name), LoadSceneMode::Single, op, world.GetTime().frameCount + 1});
    return op;
}

Scene* SceneManager::LoadSceneImmediately(std::string_view name, LoadSceneMode mode) {
    return Load(name, mode);
}

Scene* SceneManager::LoadSceneFromText(std::string_view name, std::string_view json,
                                       std::string_view file, LoadSceneMode mode) {
    // Neither the scene list nor the file's existence is consulted; `file` is a label. The lambda
    // holds references, which is enough because LoadInto calls it before returning.
    return LoadInto(std::string(name), std::string(file), mode,
                    [&](Scene& scene) { SceneReader::LoadSceneText(world, scene, json, file); });
}

void SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    loadedListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneUnloadedListener(std::function<void(const Scene&)> listener) {
    unloadedListeners.push_back(std::move(listener));
}

void SceneManager::ProcessDue() {
    if (pending.empty()) return;
    const std::int64_t frame = world.GetTime().frameCount;
    // Due requests leave the queue before the first one runs. A listener or new object that asks
    // for a scene then adds to `pending` without disturbing this loop, and its request waits for
    // the next call.
    std::vector<Pending> due;
    std::erase_if(pending, [&](Pending& p) {
        if (p.dueFrame > frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        const bool ok = p.unload ? Unload(p.name) : Load(p.name, p.mode) != nullptr;
        p.operation.Complete(ok);
    }
}

Scene* SceneManager::Load(std::string_view name, LoadSceneMode mode) {
    const SceneListEntry* entry = FindInList(name);
    if (!entry) {
        world.GetDiagnostics().Add(
            {sceneListPath, "", "", "", Str("no scene named '", name, "' in the scene list")});
        return nullptr;
    }
    // A copy, because a listener that reloads the scene list during the load would leave `entry`
    // dangling.
    const SceneListEntry chosen = *entry;
    // Refused before anything is replaced: the screen shown stays rather than going blank.
    if (!world.Assets().Exists(chosen.file)) {
        world.GetDiagnostics().Add(
            {chosen.file, "", "", "", Str("no such scene file for scene '", chosen.name, "'")});
        return nullptr;
    }
    return LoadInto(chosen.name, chosen.file, mode,
                    [&](Scene& scene) { SceneReader::LoadSceneFile(world, scene, chosen.file); });
}

Scene* SceneManager::LoadInto(std::string name, std::string file, LoadSceneMode mode,
                              const std::function<void(Scene&)>& read) {
    if (mode == LoadSceneMode::Additive) {
        int loaded = 0, copies = 0;
        // Persistent scenes do not count. With four copies of a scene loaded a fifth is refused,
        // as is a seventeenth scene of whatever name. Single mode needs no such test, since it
        // removes the others first.
        for (const Scene* scene : world.LoadedScenes()) {
            if (scene->IsPersistent()) continue;
            ++loaded;
            if (scene->Name() == name) ++copies;
        }
        if (copies >= kMaxCopiesOfAScene || loaded >= kMaxLoadedScenes) {
            world.GetDiagnostics().AddOnce(
                {file, "", "", "",
                 copies >= kMaxCopiesOfAScene
                     ? Str("scene '", name, "' is loaded ", copies,
                           " times already, as many as may be: another copy is not added")
                     : Str(loaded, " scenes are loaded, as many as may be at once: '", name,
                           "' is not added")});
            return nullptr;
        }
    }
    if (mode == LoadSceneMode::Single) ReplaceLoadedScenes();
    Scene& scene = world.CreateScene(std::move(name), std::move(file));
    // Made active before the listeners and `read` run, so both find the new scene as the active
    // one.
    if (mode == LoadSceneMode::Single) world.SetActiveScene(&scene);
    // Loops over a copy, so a listener may add another; the new one is first told of the next
    // scene.
    for (const auto& listener : std::vector(loadedListeners))
        listener(scene);
    // `read` gives no result: a file that fails to parse leaves a diagnostic and an empty scene,
    // which still counts as loaded.
    read(scene);
    return &scene;
}

bool SceneManager::Unload(std::string_view name) {
    Scene* scene = world.FindScene(name);
    if (!scene) {
        world.GetDiagnostics().Add(
            {"", "", "", "", Str("cannot unload scene '", name, "': it is not loaded")});
        return false;
    }
    Remove(*scene);
    return true;
}

void SceneManager::Remove(Scene& scene) {
    // A copy here too, so that listeners can be added from within one.
    for (const auto& listener : std::vector(unloadedListeners))
        listener(scene);
    world.UnloadScene(scene);
}

void SceneManager::ReplaceLoadedScenes() {
    for (Scene* scene : world.LoadedScenes()) {
        if (!scene->IsPersistent()) Remove(*scene);
    }
}

}  // namespace engine
