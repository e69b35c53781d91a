// The pictures and colours loaded into the objects at each layout.
#include <array>

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/content/SceneObjectData.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/core/Game.h"
#include "game/minigames/drag_drop/SceneObject.h"
#include "game/minigames/drag_drop/SetupDragDropMiniGame.h"

namespace Tumbalo::NewClass::DragAndDropMiniGames {
namespace {

// Gives the length as an int, the type the index draws below work with, so that Size(shown) - 1 is
// signed arithmetic.
int Size(const auto& list) {
    return static_cast<int>(list.size());
}

}  // namespace

// A missing picture is reported here, once per object and call, and comes back as null. Callers
// test for that, skip the object and carry on with the rest.
engine::SpriteRenderer* SetupDragDropMiniGame::PictureOf(const SceneObject& object) {
    engine::SpriteRenderer* picture = object.Image().Get();
    if (!picture)
        faults.Report(*this, engine::Str("'", object.GetSceneObject().Path(),
                                         "' has no image, so it shows nothing new"));
    return picture;
}

// Makes two draws, first a group and then a record inside it, and gives that one record's picture
// to all the objects. Each fault returns before the first SetSprite, so the objects then keep the
// pictures they had.
void SetupDragDropMiniGame::LoadSameImage(const std::vector<SceneObject*>& objects) {
    const SceneObjectDataArrayX2* groups = sizesObjectsArray.Get();
    if (!groups || groups->SceneObjectsDataArrayX2().empty()) {
        faults.Report(*this,
                      "sizesObjectsArray needs at least one picture group but has none, "
                      "so no picture is loaded");
        return;
    }
    answerListOfList = groups->SceneObjectsDataArrayX2();
    // Here image is the index of the drawn group, not a picture. The upper bound is exclusive, so
    // three groups give 0, 1 or 2, and the emptiness check above guarantees at least one index to
    // draw.
    image = engine::Random::Range(0, Size(answerListOfList));
    const SceneObjectDataArray* group = answerListOfList[image].Get();
    if (!group || group->SceneObjectsData().empty()) {
        faults.Report(
            *this, engine::Str("sizesObjectsArray group ", image, " of ", answerListOfList.size(),
                               " has no pictures, so none is loaded"));
        return;
    }
    answersList = group->SceneObjectsData();
    selectedObject = engine::Random::Range(0, Size(answersList));
    const SceneObjectData* record = answersList[selectedObject].Get();
    // A group can have entries and still hold an empty reference at the drawn index, so the record
    // is tested separately from the list.
    if (!record) {
        faults.Report(*this, engine::Str("sizesObjectsArray group ", image, " record ",
                                         selectedObject, " is missing, so no picture is loaded"));
        return;
    }
    for (SceneObject* o : objects)
        if (engine::SpriteRenderer* picture = PictureOf(*o)) picture->SetSprite(record->Image());
}

// Draws colours without putting them back, so no entry of colorArray is used twice in one call.
// Two objects share a colour only if colorArray itself lists it twice.
void SetupDragDropMiniGame::LoadColors(const std::vector<SceneObject*>& objects) {
    // Equal counts are enough: with 3 objects and 3 colours the draws are made from 3, then 2,
    // then 1 remaining entries.
    if (colorArray.size() < objects.size()) {
        faults.Report(*this, engine::Str("every object needs its own colour but there are ",
                                         objects.size(), " objects and ", colorArray.size(),
                                         " colours in colorArray, so no colour is loaded"));
        return;
    }
    // Refilled at each call, because the loop below uses the list up.
    colorList = colorArray;
    for (SceneObject* o : objects) {
        selectedColor = engine::Random::Range(0, Size(colorList));
        if (engine::SpriteRenderer* picture = PictureOf(*o))
            picture->SetColor(colorList[selectedColor]);
        // The colour is spent even when the object has no picture. The size check counted one
        // colour per object, so the list still cannot run out.
        colorList.erase(colorList.begin() + selectedColor);
    }
}

// Gives objects[0] a farm animal, objects[1] a domestic one and objects[2] a wild one. Any further
// objects are left as they are. All three kinds are checked before the first object is changed, so
// bad lists in the last kind also stop the first two from loading.
void SetupDragDropMiniGame::LoadOneAnimalPerKind(const std::vector<SceneObject*>& objects) {
    // Pairs each list with its field name so that a fault can say which field to mend. The lists
    // are held by reference, which is enough because a Kind lives only during this call.
    struct Kind {
        const char* field;
        const std::vector<engine::Ref<SceneObjectDataArray>>& lists;
    };
    // The order here decides which object gets which kind, since the loading loop uses the same
    // index for both.
    const std::array<Kind, 3> kinds{{{"farmAnimalsArray", farmAnimalsArray},
                                     {"domesticAnimalsArray", domesticAnimalsArray},
                                     {"wildAnimalsArray", wildAnimalsArray}}};
    if (objects.size() < kinds.size()) {
        faults.Report(*this, engine::Str("one animal per kind needs 3 objects but there are ",
                                         objects.size(), ", so no animal is loaded"));
        return;
    }
    // Both languages are read at the drawn index, so each kind needs two lists of one length.
    for (const Kind& kind : kinds) {
        // The size tests come before the indexing, so a field with no list or only one yields null
        // instead of a read past the end.
        const SceneObjectDataArray* es = kind.lists.empty() ? nullptr : kind.lists[0].Get();
        const SceneObjectDataArray* en = kind.lists.size() < 2 ? nullptr : kind.lists[1].Get();
        if (kind.lists.size() != 2 || !es || !en || es->SceneObjectsData().empty() ||
            es->SceneObjectsData().size() != en->SceneObjectsData().size()) {
            faults.Report(*this, engine::Str(kind.field,
                                             " needs a Spanish and an English list of the same "
                                             "length with at least one animal but has ",
                                             kind.lists.size(), " lists (",
                                             es ? es->SceneObjectsData().size() : 0, " and ",
                                             en ? en->SceneObjectsData().size() : 0,
                                             " animals), so no animal is "
                                             "loaded"));
            return;
        }
    }
    const int language = static_cast<int>(Game::LanguageIndex());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        // The current language picks the list that supplies the picture, while the audio names
        // below are taken from both lists.
        const auto& shown = kinds[k].lists[static_cast<std::size_t>(language)]->SceneObjectsData();
        // The last animal of each list is never drawn.
        selectedObject = engine::Random::Range(0, Size(shown) - 1);
        const SceneObjectData* record = shown[selectedObject].Get();
        const SceneObjectData* es = kinds[k].lists[0]->SceneObjectsData()[selectedObject].Get();
        const SceneObjectData* en = kinds[k].lists[1]->SceneObjectsData()[selectedObject].Get();
        // Skips only this kind: the object keeps its earlier picture and clips, and the remaining
        // kinds are still loaded.
        if (!record || !es || !en) {
            faults.Report(*this, engine::Str(kinds[k].field, " animal ", selectedObject,
                                             " is missing in a language, so it is not loaded"));
            continue;
        }
        SceneObject* o = objects[k];
        if (engine::SpriteRenderer* picture = PictureOf(*o)) picture->SetSprite(record->Image());
        // Spanish first, then English, the same order as the lists. The names are set even if the
        // object has no picture.
        o->SetAudioClipsDrag({es->AudioName(), en->AudioName()});
    }
}

}  // namespace Tumbalo::NewClass::DragAndDropMiniGames
