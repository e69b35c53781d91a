#pragma once

#include <utility>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "game/content/SceneObjectDataArray.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// An ordered list of groups of things (per letter, the words that begin with it).
class SceneObjectDataArrayX2 : public engine::DataAsset {
public:
    const std::vector<engine::Ref<SceneObjectDataArray>>& SceneObjectsDataArrayX2() const {
        return sceneObjectsDataArrayX2;
    }
    void SetSceneObjectsDataArrayX2(std::vector<engine::Ref<SceneObjectDataArray>> value) {
        sceneObjectsDataArrayX2 = std::move(value);
    }

    static void Describe(engine::TypeBuilder<SceneObjectDataArrayX2>& t);

private:
    std::vector<engine::Ref<SceneObjectDataArray>> sceneObjectsDataArrayX2;
};

}  // namespace Tumbalo::NewClass
