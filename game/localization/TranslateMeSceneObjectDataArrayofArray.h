#pragma once

#include "engine/scene/Ref.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/localization/TranslateMeTileFiller.h"

namespace Tumbalo::NewClass {

// Fills every answer tile at once: tile i takes the word and voice of record i of the current
// content set (extra tiles repeat the last record), and all tiles show the same picture, drawn
// from a pool shared by both languages each time a filler of this kind is activated.
class TranslateMeSceneObjectDataArrayofArray : public TranslateMeTileFiller {
public:
    // Which set of the picture pool, and which record of it, supply the picture. Shared by
    // every filler of this kind: the last activated one's draw holds for all.
    static int index;
    static int index2;
    static constexpr int kFirstIndex = 3;
    static constexpr int kFirstIndex2 = 6;

    engine::Ref<SceneObjectDataArrayX2> sceneObjectDataArrayofArray;

    const engine::Ref<SceneObjectDataArrayX2>& GetSceneObjectDataArrayofArray() const {
        return sceneObjectDataArrayofArray;
    }
    void SetSceneObjectDataArrayofArray(engine::Ref<SceneObjectDataArrayX2> value) {
        sceneObjectDataArrayofArray = value;
    }

    // Writes every tile now.
    void SetData() override;

    static void Describe(engine::TypeBuilder<TranslateMeSceneObjectDataArrayofArray>& t);

protected:
    void OnEnable() override;

private:
    // Scene data reaches the shared draw through the properties "index" and "index2".
    void AssignIndex(int value) { index = value; }
    void AssignIndex2(int value) { index2 = value; }
    void DrawPicture();
    // The drawn picture's record, or nothing when the pool cannot supply index/index2.
    const SceneObjectData* DrawnRecord() const;
};

}  // namespace Tumbalo::NewClass
