#pragma once

#include <utility>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "game/content/SceneObjectDataArrayX2.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// A third level of grouping. Its property is named differently from its field.
class SceneObjectDataArrayX3 : public engine::DataAsset {
public:
    const std::vector<engine::Ref<SceneObjectDataArrayX2>>& SceneObjectsDataArrayofArray() const {
        return sceneObjectsDataArrayX3;
    }
    void SetSceneObjectsDataArrayofArray(std::vector<engine::Ref<SceneObjectDataArrayX2>> value) {
        sceneObjectsDataArrayX3 = std::move(value);
    }

    static void Describe(engine::TypeBuilder<SceneObjectDataArrayX3>& t);

private:
    std::vector<engine::Ref<SceneObjectDataArrayX2>> sceneObjectsDataArrayX3;
};

}  // namespace Tumbalo::NewClass
