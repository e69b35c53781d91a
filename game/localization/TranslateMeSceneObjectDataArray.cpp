/*
 * Spreads the filling of answer tiles over several frames, pairing tile i with record i of the
 * current content set. SetData starts the work as a frame task, and each step writes a word, a
 * picture and a sound clip to one tile. Bad entries are reported and passed over, so one gap does
 * not stop the tiles after it.
 */
#include "game/localization/TranslateMeSceneObjectDataArray.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass {

void TranslateMeSceneObjectDataArray::SetData() {
    if (GetSceneObject().ActiveInHierarchy()) StartSetDataC();
}

// Does not look at the active state itself; that check is in SetData, and the operation named
// SetDataC bypasses it.
void TranslateMeSceneObjectDataArray::StartSetDataC() {
    StartTask(SetDataC());
}

engine::FrameTask TranslateMeSceneObjectDataArray::SetDataC() {
    for (std::size_t i = 0;; ++i) {
        // Set, tile and record are looked up again after each wait, so no pointer is carried from
        // one frame to the next.
        const SceneObjectDataArray* set = sceneObjectDataArray.Get();
        const std::size_t records = set ? set->SceneObjectsData().size() : 0;
        // Runs to the end of the longer list: with 3 tiles and 5 records, steps 3 and 4 only wait
        // and the task ends at 5.
        if (i >= sceneObjects.size() && i >= records) co_return;
        if (i < records && i < sceneObjects.size()) {
            SceneObject* tile = sceneObjects[i].Get();
            const SceneObjectData* record = set->SceneObjectsData()[i].Get();
            if (!tile) {
                Warn(engine::Str("sceneObjects[", i, "] is empty; that tile is left as it was"));
            } else if (!record) {
                Warn(engine::Str(set->Path(), ": record ", i, " is empty; tile ", i,
                                 " is left as it was"));
            } else {
                WriteWord(*tile, record);
                // A tile without an image still gets its word and its clip.
                if (engine::Image* picture = TileImage(*tile)) picture->SetSprite(record->Image());
                tile->SetAudioObjectClip(record->AudioObject());
            }
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void TranslateMeSceneObjectDataArray::Describe(
    engine::TypeBuilder<TranslateMeSceneObjectDataArray>& t) {
    using F = TranslateMeSceneObjectDataArray;
    t.Base<TranslateMe>()
        .Field("sceneObjects", &F::sceneObjects)
        .Field("sceneObjectDataArray", &F::sceneObjectDataArray)
        .Field("sceneObjectDataArrays", &F::sceneObjectDataArrays)
        .Field("selected", &F::selected)
        .Field("languageIndex", &F::languageIndex)
        .Property("SceneObjectDataArray", &F::GetSceneObjectDataArray, &F::SetSceneObjectDataArray)
        .Property("Selected", &F::Selected, &F::SetSelected)
        .Operation("LoadObject", &F::LoadObject)
        .Operation("SetData", &F::SetData)
        // Bound by name, the filling starts as a frame task of the filler.
        .Operation("SetDataC", &F::StartSetDataC);
}

}  // namespace Tumbalo::NewClass
