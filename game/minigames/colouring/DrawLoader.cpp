#include "game/minigames/colouring/DrawLoader.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/minigames/colouring/DrawGroup.h"

namespace Tumbalo::NewClass::ColorMiniGame {

void DrawLoader::Awake() {
    if (!drawCollections.empty())
        if (DrawGroup* last = drawCollections.back().Get()) last->SetIsLastDraw(true);
}

void DrawLoader::OnEnable() {
    StartTask(ShowFirstDraw());
}

engine::FrameTask DrawLoader::ShowFirstDraw() {
    indexDraw = 0;
    co_await engine::WaitForSeconds(1.0f);
    HideAll();
    ShowCurrent();
}

void DrawLoader::LoadNextDraw() {
    StartTask(LoadNextDrawTask());
}

engine::FrameTask DrawLoader::LoadNextDrawTask() {
    co_await engine::WaitForSeconds(3.0f);
    eventWin.Invoke();
    co_await engine::WaitForSeconds(5.0f);
    LoadAnotherDraw();
}

void DrawLoader::LoadAnotherDraw() {
    HideAll();
    indexDraw += 1;
    if (indexDraw >= static_cast<int>(drawCollections.size())) indexDraw = 0;
    ShowCurrent();
}

void DrawLoader::HideAll() {
    for (const auto& drawing : drawCollections)
        if (DrawGroup* d = drawing.Get()) d->GetSceneObject().SetActive(false);
}

void DrawLoader::ShowCurrent() {
    const int count = static_cast<int>(drawCollections.size());
    for (int tried = 0; tried < count; ++tried) {
        const int index = (indexDraw + tried) % count;
        DrawGroup* drawing = drawCollections[static_cast<std::size_t>(index)].Get();
        if (drawing && drawing->RegionCount() > 0) {
            if (tried > 0)
                engine::Log::Warning(engine::Str(
                    "DrawLoader '", GetSceneObject().Path(), "': drawing ", indexDraw, " of ",
                    count, " is missing or has no region; drawing ", index, " is shown instead"));
            indexDraw = index;
            drawing->GetSceneObject().SetActive(true);
            return;
        }
    }
    engine::Log::Warning(engine::Str("DrawLoader '", GetSceneObject().Path(), "': none of its ",
                                     count, " drawings has a region to paint; nothing is shown"));
}

void DrawLoader::Describe(engine::TypeBuilder<DrawLoader>& t) {
    using D = DrawLoader;
    t.Field("drawCollections", &D::drawCollections)
        .Field("indexDraw", &D::indexDraw)
        .Field("eventWin", &D::eventWin)
        .Operation("LoadNextDraw", &D::LoadNextDraw)
        .Operation("LoadAnotherDraw", &D::LoadAnotherDraw);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
