/*
 * Ties each content record class to a name in the type registry, so that scene and content data
 * can refer to the record types by name. A new record type needs its own line here, with its
 * header included above.
 */
#include "game/content/ContentTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/content/ColorData.h"
#include "game/content/SceneObjectData.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/content/SceneObjectDataArrayX3.h"
#include "game/content/TitleData.h"
#include "game/content/TitleDataArray.h"
#include "game/content/TitleDataArrayOfArray.h"
#include "game/content/TitleDataArrayX2.h"
#include "game/content/Vector3Data.h"

namespace game {

// The names are plain strings with the namespace written out: renaming or moving a class does not
// change its name here, and a mistyped name still compiles.
void RegisterContentTypes() {
    using engine::TypeRegistry;
    namespace nc = Tumbalo::NewClass;
    TypeRegistry::DataAsset<nc::SceneObjectData>("Tumbalo::NewClass::SceneObjectData");
    TypeRegistry::DataAsset<nc::SceneObjectDataArray>("Tumbalo::NewClass::SceneObjectDataArray");
    TypeRegistry::DataAsset<nc::SceneObjectDataArrayX2>(
        "Tumbalo::NewClass::SceneObjectDataArrayX2");
    TypeRegistry::DataAsset<nc::SceneObjectDataArrayX3>(
        "Tumbalo::NewClass::SceneObjectDataArrayX3");
    TypeRegistry::DataAsset<nc::TitleData>("Tumbalo::NewClass::TitleData");
    TypeRegistry::DataAsset<nc::TitleDataArray>("Tumbalo::NewClass::TitleDataArray");
    TypeRegistry::DataAsset<nc::TitleDataArrayOfArray>("Tumbalo::NewClass::TitleDataArrayOfArray");
    TypeRegistry::DataAsset<nc::TitleDataArrayX2>("Tumbalo::NewClass::TitleDataArrayX2");
    TypeRegistry::DataAsset<nc::Vector3Data>("Tumbalo::NewClass::Vector3Data");
    // This class is in the global namespace, so its name has no prefix.
    TypeRegistry::DataAsset<ColorData>("ColorData");
}

}  // namespace game
