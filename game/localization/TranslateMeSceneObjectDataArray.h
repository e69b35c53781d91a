#pragma once

#include "engine/tasks/FrameTask.h"
#include "game/localization/TranslateMeTileFiller.h"

namespace Tumbalo::NewClass {

// Fills a row of answer tiles from one content set per language, one tile per frame step.
class TranslateMeSceneObjectDataArray : public TranslateMeTileFiller {
public:
    static void Describe(engine::TypeBuilder<TranslateMeSceneObjectDataArray>& t);

private:
    // Starts SetDataC when the object is active in the hierarchy.
    void SetData() override;
    void StartSetDataC();
    // Tile 0 at once, tile 1 at the end of this frame, each further one at the end of the
    // following frames; the set is read afresh at every step.
    engine::FrameTask SetDataC();
};

}  // namespace Tumbalo::NewClass
