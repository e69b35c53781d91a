#pragma once

#include <utility>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "game/content/TitleDataArray.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// Lists of titles; the same shape as TitleDataArrayOfArray, yet a separate type.
class TitleDataArrayX2 : public engine::DataAsset {
public:
    const std::vector<engine::Ref<TitleDataArray>>& TitlesArrayX2() const { return titlesArrayX2; }
    void SetTitlesArrayX2(std::vector<engine::Ref<TitleDataArray>> value) {
        titlesArrayX2 = std::move(value);
    }

    static void Describe(engine::TypeBuilder<TitleDataArrayX2>& t);

private:
    std::vector<engine::Ref<TitleDataArray>> titlesArrayX2;
};

}  // namespace Tumbalo::NewClass
