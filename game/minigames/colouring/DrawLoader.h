#pragma once

#include <vector>

#include "engine/events/ConfigurableEvent.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneComponent.h"
#include "engine/tasks/FrameTask.h"
#include "game/core/DataFaults.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Tumbalo::NewClass::ColorMiniGame {

class DrawGroup;

// Shows the drawings one at a time, from the first at every activation; a completed drawing
// asks for the next, which comes 8 seconds later (`eventWin` after 3), the first after the last.
// A scene whose celebration is shorter sets the two waits to match it.
class DrawLoader : public engine::SceneComponent {
public:
    std::vector<engine::Ref<DrawGroup>> drawCollections;
    int indexDraw = -1;
    engine::ConfigurableEvent<> eventWin;
    float winDelay = 3.0f;       // from the request to `eventWin`
    float nextDrawDelay = 5.0f;  // from `eventWin` to the next drawing

    void LoadNextDraw();
    void LoadAnotherDraw();

    static void Describe(engine::TypeBuilder<DrawLoader>& t);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::FrameTask ShowFirstDraw();
    engine::FrameTask LoadNextDrawTask();
    // Shows drawing `index`; a drawing that is missing or has no region is passed over for the
    // next one that can be painted, with one warning, so the screen never waits on it. Returns
    // the drawing shown, or -1.
    int Show(int index);
    game::DataFaults faults;
};

}  // namespace Tumbalo::NewClass::ColorMiniGame
