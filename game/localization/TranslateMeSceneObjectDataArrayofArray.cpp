/*
 * Puts words, voices and one common picture on a row of answer tiles. Activation only draws two
 * static numbers, a set and a record in the picture pool; the tiles change when SetData runs,
 * called directly or through the base class's ChangeLanguage and LoadObject. SetData then resolves
 * the numbers against this filler's own pool and walks the tiles. Because the numbers are shared
 * between instances and scene data can assign them, they are checked again at that point.
 */
#include "game/localization/TranslateMeSceneObjectDataArrayofArray.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass {

// These starting values hold until a filler draws or scene data assigns them. With index 3, a pool
// needs at least four sets before DrawnRecord accepts it.
int TranslateMeSceneObjectDataArrayofArray::index = kFirstIndex;
int TranslateMeSceneObjectDataArrayofArray::index2 = kFirstIndex2;

void TranslateMeSceneObjectDataArrayofArray::OnEnable() {
    DrawPicture();
}

// The set is drawn first because its record count bounds the second draw: if index comes out as 2
// and that set holds 5 records, index2 is drawn with Range(0, 5). An early return leaves both
// numbers as the last draw or assignment made them.
void TranslateMeSceneObjectDataArrayofArray::DrawPicture() {
    const SceneObjectDataArrayX2* pool = sceneObjectDataArrayofArray.Get();
    // Without a pool, or with no sets in it, there is nothing to draw from.
    if (!pool || pool->SceneObjectsDataArrayX2().empty()) return;
    const auto& sets = pool->SceneObjectsDataArrayX2();
    index = engine::Random::Range(0, static_cast<int>(sets.size()));
    const SceneObjectDataArray* set = sets[static_cast<std::size_t>(index)].Get();
    // An empty set draws 0, which then supplies no picture.
    index2 = engine::Random::Range(0, set ? static_cast<int>(set->SceneObjectsData().size()) : 0);
}

// The pool is dereferenced unchecked, so call this only when sceneObjectDataArrayofArray is set,
// as SetData does.
const SceneObjectData* TranslateMeSceneObjectDataArrayofArray::DrawnRecord() const {
    const SceneObjectDataArrayX2* pool = sceneObjectDataArrayofArray.Get();
    const auto& sets = pool->SceneObjectsDataArrayX2();
    if (index < 0 || static_cast<std::size_t>(index) >= sets.size()) {
        Warn(engine::Str("picture set ", index, " is past the ", sets.size(),
                         " sets of the picture pool; the pictures stay as they are"));
        return nullptr;
    }
    const SceneObjectDataArray* set = sets[static_cast<std::size_t>(index)].Get();
    const std::size_t records = set ? set->SceneObjectsData().size() : 0;
    // A set with no records is nothing to pick from: no picture changes, quietly.
    if (records == 0) return nullptr;
    // With index2 at 6, a set of 7 records passes and a set of 5 is refused.
    if (index2 < 0 || static_cast<std::size_t>(index2) >= records) {
        Warn(engine::Str("picture ", index2, " is past the ", records, " pictures of set ", index,
                         " of the picture pool; the pictures stay as they are"));
        return nullptr;
    }
    return set->SceneObjectsData()[static_cast<std::size_t>(index2)].Get();
}

void TranslateMeSceneObjectDataArrayofArray::SetData() {
    if (sceneObjects.empty()) return;
    const SceneObjectDataArray* set = sceneObjectDataArray.Get();
    const std::size_t records = set ? set->SceneObjectsData().size() : 0;
    // An empty content set changes no tile.
    if (set && records == 0) return;
    const bool hasPool = sceneObjectDataArrayofArray.Get() != nullptr;
    // Looked up once before the loop, so the tiles share one picture and a bad index is reported
    // once per pass instead of once per tile.
    const SceneObjectData* picture = hasPool ? DrawnRecord() : nullptr;

    std::size_t j = 0;
    // Both counters advance in the loop header, so an empty tile reached by continue still uses up
    // its record and later tiles keep theirs.
    for (std::size_t i = 0; i < sceneObjects.size(); ++i, ++j) {
        SceneObject* tile = sceneObjects[i].Get();
        if (!tile) {
            Warn(engine::Str("sceneObjects[", i, "] is empty; that tile is left as it was"));
            continue;
        }
        // With 3 records and 5 tiles, j runs 0, 1, 2, 2, 2: each increment past the end is pulled
        // back here. records is at least 1 whenever set is non-null, so the subtraction cannot
        // wrap.
        if (set && j >= records - 1) j = records - 1;
        const SceneObjectData* record = set ? set->SceneObjectsData()[j].Get() : nullptr;
        if (set && !record) {
            Warn(
                engine::Str(set->Path(), ": record ", j, " is empty; tile ", i, " keeps its word"));
        } else {
            WriteWord(*tile, record);
        }
        // The picture does not depend on the word record. Without a pool the sprite is cleared;
        // with a pool that yields no record the old sprite stays.
        if (engine::Image* image = TileImage(*tile)) {
            if (!hasPool)
                image->SetSprite(nullptr);
            else if (picture)
                image->SetSprite(picture->Image());
        }
    }
}

void TranslateMeSceneObjectDataArrayofArray::Describe(
    engine::TypeBuilder<TranslateMeSceneObjectDataArrayofArray>& t) {
    using F = TranslateMeSceneObjectDataArrayofArray;
    // The base named here is TranslateMe, so the members inherited from TranslateMeTileFiller are
    // listed too. index and index2 are static, hence the getters that ignore their instance;
    // setting either through one filler changes it for the others.
    t.Base<TranslateMe>()
        .Field("sceneObjects", &F::sceneObjects)
        .Field("sceneObjectDataArray", &F::sceneObjectDataArray)
        .Field("sceneObjectDataArrays", &F::sceneObjectDataArrays)
        .Field("sceneObjectDataArrayofArray", &F::sceneObjectDataArrayofArray)
        .Field("selected", &F::selected)
        .Field("languageIndex", &F::languageIndex)
        .Property("SceneObjectDataArray", &F::GetSceneObjectDataArray, &F::SetSceneObjectDataArray)
        .Property("SceneObjectDataArrayofArray", &F::GetSceneObjectDataArrayofArray,
                  &F::SetSceneObjectDataArrayofArray)
        .Property("Selected", &F::Selected, &F::SetSelected)
        .Property(
            "index", [](F&) { return index; }, &F::AssignIndex)
        .Property(
            "index2", [](F&) { return index2; }, &F::AssignIndex2)
        .Operation("LoadObject", &F::LoadObject)
        .Operation("SetData", &F::SetData);
}

}  // namespace Tumbalo::NewClass
