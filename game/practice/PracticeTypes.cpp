#include "game/practice/PracticeTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/practice/SceneObject.h"

namespace game {

void RegisterPracticeTypes() {
    engine::TypeRegistry::Component<Tumbalo::NewClass::SceneObject>(
        "Tumbalo::NewClass::SceneObject");
}

}  // namespace game
