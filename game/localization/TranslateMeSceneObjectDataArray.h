#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/localization/TranslateMe.h"

namespace Tumbalo::NewClass {

class SceneObject;

// Fills a row of answer tiles from one content set per language, one tile per frame step.
// Only the filler whose content is on show (`selected`) rewrites the tiles on a language
// change; the others just switch their current set, so that a later LoadObject shows the right
// language.
class TranslateMeSceneObjectDataArray : public TranslateMe {
public:
    std::vector<engine::Ref<SceneObject>> sceneObjects;
    engine::Ref<SceneObjectDataArray> sceneObjectDataArray;
    std::vector<engine::Ref<SceneObjectDataArray>> sceneObjectDataArrays;
    bool selected = false;
    // The language last told; 0 until told.
    int languageIndex = 0;

    const engine::Ref<SceneObjectDataArray>& GetSceneObjectDataArray() const {
        return sceneObjectDataArray;
    }
    void SetSceneObjectDataArray(engine::Ref<SceneObjectDataArray> value) {
        sceneObjectDataArray = value;
    }
    bool Selected() const { return selected; }
    void SetSelected(bool value) { selected = value; }

    void ChangeLanguage(int languageIndex) override;
    // When selected: shows the set of the language last told (not the current one read anew).
    void LoadObject();

    static void Describe(engine::TypeBuilder<TranslateMeSceneObjectDataArray>& t);

private:
    // Starts SetDataC when the object is active in the hierarchy.
    void SetData();
    void StartSetDataC();
    // Tile 0 at once, tile 1 at the end of this frame, each further one at the end of the
    // following frames; the set is read afresh at every step.
    engine::FrameTask SetDataC();
    void Fill(SceneObject& tile, const SceneObjectData& record) const;
};

}  // namespace Tumbalo::NewClass
