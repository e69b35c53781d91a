#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/localization/TranslateMe.h"

namespace engine {
class Image;
}

namespace Tumbalo::NewClass {

class SceneObject;

// What both answer-tile fillers share; not a component of its own. Only the filler whose
// content is on show (`selected`) rewrites the tiles on a language change; the others just
// switch their current set, so that a later LoadObject shows the right language.
class TranslateMeTileFiller : public TranslateMe {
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

protected:
    // Writes the tiles from sceneObjectDataArray.
    virtual void SetData() = 0;

    // The record's voice and word on the tile; without a record both are cleared. A tile
    // without a label keeps its word and is reported.
    void WriteWord(SceneObject& tile, const SceneObjectData* record) const;
    // The tile's image, or nullptr with a report that it has none.
    engine::Image* TileImage(SceneObject& tile) const;
};

}  // namespace Tumbalo::NewClass
