#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass {

// Performs the scene loads that scene data binds to the SceneEvents routes. Background loading
// runs at low priority from its creation on, and again at the start of every asynchronous load.
class SceneLoader : public engine::SceneComponent {
public:
    // Replaces every loaded scene with `nameScene` at the end of this frame (objects marked to
    // survive stay).
    void LoadSingleScene(const std::string& nameScene);
    // Loads `nameSceneToAdd` asynchronously in single mode, so the scene being left goes with
    // every other one: `nameSceneToRemove` and `milisec` are not used.
    void LoadAsyncScene(const std::string& nameSceneToAdd, const std::string& nameSceneToRemove,
                        int milisec);

    // The load in progress: empty before the first asynchronous load, the last one afterwards.
    const engine::AsyncOperation& AsyncLoad() const { return asyncLoad; }

    static void Describe(engine::TypeBuilder<SceneLoader>& t);

protected:
    void Awake() override;

private:
    engine::FrameTask LoadSceneC(std::vector<std::string> parms);
    // Adds one scene, waits `milisec` whole seconds of real time (seconds, despite the name) and
    // then unloads another; neither the load nor the unload is awaited.
    void LoadSceneAsync(const std::string& nameSceneToAdd, const std::string& nameSceneToRemove,
                        int milisec);
    engine::FrameTask UnloadLater(std::string nameSceneToRemove, int seconds);

    engine::AsyncOperation asyncLoad;
    // Holds once the load in asyncLoad is done; made once, when the loader is created.
    std::optional<engine::WaitUntil> waitUntil;
};

}  // namespace Tumbalo::NewClass
