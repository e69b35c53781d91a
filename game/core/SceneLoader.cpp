/*
 * Offers scene data three ways to change scene: a plain single load, a background load that
 * replaces everything, and an additive load followed by a timed unload. The background ways lower
 * the loading priority first and run their waiting part as frame tasks.
 */
#include "game/core/SceneLoader.h"

#include "engine/assets/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

namespace Tumbalo::NewClass {

using engine::LoadSceneMode;
using engine::ThreadPriority;

void SceneLoader::Awake() {
    // The condition reads the member at each test, so one stored wait serves every load.
    waitUntil.emplace([this] { return asyncLoad.IsDone(); });
    GetWorld().Scenes().SetBackgroundLoadingPriority(ThreadPriority::Low);
}

void SceneLoader::LoadSingleScene(const std::string& nameScene) {
    GetWorld().Scenes().LoadScene(nameScene, LoadSceneMode::Single);
}

// Only the first name takes effect; the delay is ignored and the second name is carried along
// unread.
void SceneLoader::LoadAsyncScene(const std::string& nameSceneToAdd,
                                 const std::string& nameSceneToRemove, int /*milisec*/) {
    StartTask(LoadSceneC({nameSceneToAdd, nameSceneToRemove}));
}

// Taken by value, so the names live in the task and outlast the caller's references.
engine::FrameTask SceneLoader::LoadSceneC(std::vector<std::string> parms) {
    engine::SceneManager& scenes = GetWorld().Scenes();
    scenes.SetBackgroundLoadingPriority(ThreadPriority::Low);
    // Single mode: the scene being left (parms[1]) goes with every other loaded scene.
    asyncLoad = scenes.LoadSceneAsync(parms[0], LoadSceneMode::Single);
    // Reads the member, so a later load started meanwhile is the one waited for.
    while (!asyncLoad.IsDone())
        co_await engine::NextFrame();
    co_await *waitUntil;
    scenes.SetBackgroundLoadingPriority(ThreadPriority::Normal);
}

// The unload is timed from this call and does not wait for the added scene to finish loading.
void SceneLoader::LoadSceneAsync(const std::string& nameSceneToAdd,
                                 const std::string& nameSceneToRemove, int milisec) {
    engine::SceneManager& scenes = GetWorld().Scenes();
    scenes.SetBackgroundLoadingPriority(ThreadPriority::Low);
    scenes.LoadSceneAsync(nameSceneToAdd, LoadSceneMode::Additive);
    StartTask(UnloadLater(nameSceneToRemove, milisec));
}

engine::FrameTask SceneLoader::UnloadLater(std::string nameSceneToRemove, int seconds) {
    // The value goes in as seconds, whatever the caller's parameter is called: 3 waits three
    // seconds of real time, independent of the game's time scale.
    co_await engine::WaitForSecondsRealtime(static_cast<float>(seconds));
    GetWorld().Scenes().UnloadSceneAsync(nameSceneToRemove);
}

void SceneLoader::Describe(engine::TypeBuilder<SceneLoader>& t) {
    // The indices count arguments from zero; LoadSceneAsync's third, the delay, is no scene name.
    t.Operation("LoadSingleScene", &SceneLoader::LoadSingleScene)
        .SceneNameArguments({0})
        .Operation("LoadAsyncScene", &SceneLoader::LoadAsyncScene)
        .SceneNameArguments({0})  // the scene to remove is not read
        .Operation("LoadSceneAsync", &SceneLoader::LoadSceneAsync)
        .SceneNameArguments({0, 1});
}

}  // namespace Tumbalo::NewClass
