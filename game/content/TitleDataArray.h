/*
 * Declares a data asset holding references to TitleData assets in a fixed order. The list is
 * replaced whole through the setter and read by const reference, so callers cannot edit it in
 * place.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "game/content/TitleData.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Tumbalo::NewClass {

// An ordered list of titles.
class TitleDataArray : public engine::DataAsset {
public:
    const std::vector<engine::Ref<TitleData>>& Titles() const { return titles; }
    void SetTitles(std::vector<engine::Ref<TitleData>> value) { titles = std::move(value); }

    static void Describe(engine::TypeBuilder<TitleDataArray>& t);

private:
    std::vector<engine::Ref<TitleData>> titles;
};

}  // namespace Tumbalo::NewClass
