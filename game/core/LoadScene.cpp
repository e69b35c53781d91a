/*
 * Awake starts a task that waits, then replaces the loaded scenes.
 */
#include "game/core/LoadScene.h"

#include "engine/assets/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"

void LoadScene::Awake() {
    StartTask(LoadAfterPause());
}

engine::FrameTask LoadScene::LoadAfterPause() {
    co_await engine::WaitForSeconds(kPause);
    // The name is read after the pause, so a change made meanwhile counts.
    GetWorld().Scenes().LoadScene(scenename, engine::LoadSceneMode::Single);
}

void LoadScene::Describe(engine::TypeBuilder<LoadScene>& t) {
    t.Field("scenename", &LoadScene::scenename).SceneName();
}
