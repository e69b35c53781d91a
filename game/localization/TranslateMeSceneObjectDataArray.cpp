#include "game/localization/TranslateMeSceneObjectDataArray.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass {

void TranslateMeSceneObjectDataArray::ChangeLanguage(int languageIndex) {
    this->languageIndex = languageIndex;
    if (sceneObjectDataArrays.empty() || !GetSceneObject().ActiveSelf()) return;
    if (!HasEntry(sceneObjectDataArrays.size(), languageIndex, "sceneObjectDataArrays")) return;
    sceneObjectDataArray = sceneObjectDataArrays[static_cast<std::size_t>(languageIndex)];
    if (selected) SetData();
}

void TranslateMeSceneObjectDataArray::LoadObject() {
    if (!selected) return;
    if (!HasEntry(sceneObjectDataArrays.size(), languageIndex, "sceneObjectDataArrays")) return;
    sceneObjectDataArray = sceneObjectDataArrays[static_cast<std::size_t>(languageIndex)];
    SetData();
}

void TranslateMeSceneObjectDataArray::SetData() {
    if (GetSceneObject().ActiveInHierarchy()) StartSetDataC();
}

void TranslateMeSceneObjectDataArray::StartSetDataC() {
    StartTask(SetDataC());
}

engine::FrameTask TranslateMeSceneObjectDataArray::SetDataC() {
    for (std::size_t i = 0;; ++i) {
        const SceneObjectDataArray* set = sceneObjectDataArray.Get();
        const std::size_t records = set ? set->SceneObjectsData().size() : 0;
        if (i >= sceneObjects.size() && i >= records) co_return;
        if (i < records && i < sceneObjects.size()) {
            SceneObject* tile = sceneObjects[i].Get();
            const SceneObjectData* record = set->SceneObjectsData()[i].Get();
            if (!tile)
                Warn(engine::Str("sceneObjects[", i, "] is empty; that tile is left as it was"));
            else if (!record)
                Warn(engine::Str(set->Path(), ": record ", i, " is empty; tile ", i,
                                 " is left as it was"));
            else
                Fill(*tile, *record);
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void TranslateMeSceneObjectDataArray::Fill(SceneObject& tile, const SceneObjectData& record) const {
    tile.SetAudioVoiceClip(record.AudioName());
    if (engine::Text* label = tile.TextMesh().Get())
        label->SetText(record.Text());
    else
        Warn(engine::Str("tile '", tile.GetSceneObject().Path(), "' has no textMesh for its word"));
    if (engine::Image* picture = tile.Image().Get())
        picture->SetSprite(record.Image());
    else
        Warn(engine::Str("tile '", tile.GetSceneObject().Path(), "' has no image for its picture"));
    tile.SetAudioObjectClip(record.AudioObject());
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
