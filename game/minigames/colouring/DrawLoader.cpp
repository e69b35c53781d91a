/*
 * Moves through the drawings in list order, keeping one active. OnEnable and LoadNextDraw each
 * start a frame task that waits before reaching Show, which picks the drawing to activate and
 * writes its place back to indexDraw. Hiding is left to the callers: the first display hides the
 * others afterwards, while later ones hide them all beforehand.
 */
#include "game/minigames/colouring/DrawLoader.h"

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

// Drawing 0 is shown before the others are hidden, so it never goes through a deactivation
// (which would stop the link set-up of its regions).
engine::FrameTask DrawLoader::ShowFirstDraw() {
    indexDraw = 0;
    co_await engine::WaitForSeconds(1.0f);
    // Show may settle on a later drawing than 0, so its result decides which one stays active;
    // with -1 all of them are hidden.
    const int shown = Show(indexDraw);
    for (int i = 0; i < static_cast<int>(drawCollections.size()); ++i)
        if (DrawGroup* d = drawCollections[static_cast<std::size_t>(i)].Get(); d && i != shown)
            d->GetSceneObject().SetActive(false);
}

void DrawLoader::LoadNextDraw() {
    StartTask(LoadNextDrawTask());
}

engine::FrameTask DrawLoader::LoadNextDrawTask() {
    co_await engine::WaitForSeconds(winDelay);
    eventWin.Invoke();
    co_await engine::WaitForSeconds(nextDrawDelay);
    LoadAnotherDraw();
}

void DrawLoader::LoadAnotherDraw() {
    for (const auto& drawing : drawCollections)
        if (DrawGroup* d = drawing.Get()) d->GetSceneObject().SetActive(false);
    indexDraw += 1;
    // With three drawings, index 2 becomes 3 and wraps to 0. An empty list also gives 0, and Show
    // then finds nothing.
    if (indexDraw >= static_cast<int>(drawCollections.size())) indexDraw = 0;
    Show(indexDraw);
}

int DrawLoader::Show(int index) {
    const int count = static_cast<int>(drawCollections.size());
    // Tries each place at most once, wrapping past the end: from index 2 of 3 the order is 2, 0,
    // 1. With an empty list the body does not run, so there is no remainder by zero.
    for (int tried = 0; tried < count; ++tried) {
        const int at = (index + tried) % count;
        DrawGroup* drawing = drawCollections[static_cast<std::size_t>(at)].Get();
        if (!drawing || drawing->RegionCount() == 0) continue;
        if (tried > 0)
            faults.Report(*this, engine::Str("drawing ", index, " of ", count,
                                             " is missing or has no region; drawing ", at,
                                             " is shown instead"));
        // The place found replaces the place asked for, so the next step counts on from the
        // drawing on screen.
        indexDraw = at;
        drawing->GetSceneObject().SetActive(true);
        return at;
    }
    faults.Report(*this, engine::Str("none of its ", count,
                                     " drawings has a region to paint; nothing is shown"));
    return -1;
}

void DrawLoader::Describe(engine::TypeBuilder<DrawLoader>& t) {
    using D = DrawLoader;
    t.Field("drawCollections", &D::drawCollections)
        .Field("indexDraw", &D::indexDraw)
        .Field("eventWin", &D::eventWin)
        .Field("winDelay", &D::winDelay)
        .Field("nextDrawDelay", &D::nextDrawDelay)
        .Operation("LoadNextDraw", &D::LoadNextDraw)
        .Operation("LoadAnotherDraw", &D::LoadAnotherDraw);
}

}  // namespace Tumbalo::NewClass::ColorMiniGame
