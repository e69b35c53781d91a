/*
 * Holds the language handling and tile writing that answer-tile fillers build on. ChangeLanguage
 * and LoadObject choose the content set for a language, then hand over to the derived class's
 * SetData, which can use WriteWord and TileImage for each tile.
 */
#include "game/localization/TranslateMeTileFiller.h"

#include <string>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass {

// The index is stored before any check, so an inactive filler still remembers the language and a
// later LoadObject can use it.
void TranslateMeTileFiller::ChangeLanguage(int languageIndex) {
    this->languageIndex = languageIndex;
    if (sceneObjectDataArrays.empty() || !GetSceneObject().ActiveSelf()) return;
    if (!HasEntry(sceneObjectDataArrays.size(), languageIndex, "sceneObjectDataArrays")) return;
    sceneObjectDataArray = sceneObjectDataArrays[static_cast<std::size_t>(languageIndex)];
    if (selected) SetData();
}

// Does nothing unless selected is already true, so set that first.
void TranslateMeTileFiller::LoadObject() {
    if (!selected) return;
    if (!HasEntry(sceneObjectDataArrays.size(), languageIndex, "sceneObjectDataArrays")) return;
    sceneObjectDataArray = sceneObjectDataArrays[static_cast<std::size_t>(languageIndex)];
    SetData();
}

void TranslateMeTileFiller::WriteWord(SceneObject& tile, const SceneObjectData* record) const {
    tile.SetAudioVoiceClip(record ? record->AudioName() : nullptr);
    if (engine::Text* label = tile.TextMesh().Get())
        label->SetText(record ? record->Text() : std::string());
    else
        Warn(engine::Str("tile '", tile.GetSceneObject().Path(), "' has no textMesh for its word"));
}

engine::Image* TranslateMeTileFiller::TileImage(SceneObject& tile) const {
    engine::Image* image = tile.Image().Get();
    if (!image)
        Warn(engine::Str("tile '", tile.GetSceneObject().Path(), "' has no image for its picture"));
    return image;
}

}  // namespace Tumbalo::NewClass
