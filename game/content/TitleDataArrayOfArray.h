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

// Lists of titles; the same shape as TitleDataArrayX2, yet a separate type.
class TitleDataArrayOfArray : public engine::DataAsset {
public:
    const std::vector<engine::Ref<TitleDataArray>>& Titles() const { return titles; }
    void SetTitles(std::vector<engine::Ref<TitleDataArray>> value) { titles = std::move(value); }

    static void Describe(engine::TypeBuilder<TitleDataArrayOfArray>& t);

private:
    std::vector<engine::Ref<TitleDataArray>> titles;
};

}  // namespace Tumbalo::NewClass
