#pragma once

#include <utility>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "game/content/SceneObjectData.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// One ordered list of things (all animals of one language, the words of one letter).
class SceneObjectDataArray : public engine::DataAsset {
public:
    const std::vector<engine::Ref<SceneObjectData>>& SceneObjectsData() const {
        return sceneObjectsData;
    }
    void SetSceneObjectsData(std::vector<engine::Ref<SceneObjectData>> value) {
        sceneObjectsData = std::move(value);
    }

    static void Describe(engine::TypeBuilder<SceneObjectDataArray>& t);

private:
    std::vector<engine::Ref<SceneObjectData>> sceneObjectsData;
};

}  // namespace Tumbalo::NewClass
